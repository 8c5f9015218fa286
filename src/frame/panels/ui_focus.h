// The stack of focus scopes that keeps gamepad selection inside the panel on top: with a gamepad scheme
// the selection stays on a usable control of the top scope; with any other scheme nothing is selected.
// The event router is told the top scope, so navigation and the default control stay inside it.
#pragma once

#include "frame/panels/ui_focus_scope.h"

#include <cstdint>
#include <vector>

class InputAction;
class SceneObject;

class UIFocus {
public:
    /// A scope is live; also through the rest of the frame in which the last scope was popped, so that
    /// the press that closed a panel is not taken as gameplay input in that frame.
    static bool AnyOpen();
    static IUIFocusScope* TopScope();
    static void Push(IUIFocusScope* scope);
    static void Pop(IUIFocusScope* scope);
    static void Refresh();
    static void SetBlocked(bool blocked);
    static bool NeedsSelection();
    static InputAction* FindUIAction(const char* name);
    static SceneObject* FirstSelectableIn(SceneObject* root);
    static bool IsSelectable(const SceneObject* object);
    static bool IsInside(const SceneObject* object, const SceneObject* root);
    /// Clears the stack and hooks the scheme change and scene loads (each lifts a block) once: at start-up,
    /// before the first scene.
    static void Reset();
    static const std::vector<IUIFocusScope*>& Scopes() { return s_scopes; }

private:
    static bool IsLive(IUIFocusScope* scope);
    static bool IsGamepadScheme();

    static inline std::vector<IUIFocusScope*> s_scopes;
    static inline bool s_blocked = false;
    static inline int64_t s_lastPopFrame = -1;
};
