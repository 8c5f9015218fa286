// Turns the "UI" actions into events on canvases: each pointer (the mouse, each finger) enters, leaves,
// presses, drags, clicks and scrolls what its ray hits; d-pad and stick move the selection, south or
// Enter submits it, and with nothing selected Submit presses the default control, like the default
// button of a dialog. Selection and the default control stay inside the scope the game sets. While the
// game asks for it (keys and mouse, where nothing stays selected), the default control shows its
// selection mark, so that the player sees what Enter presses and where the arrows start.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <map>
#include <vector>

class InputAction;
class InputActionMap;
class InputSystem;

class UiEventRouter : public Component {
public:
    Ref<SceneObject> firstSelected;
    float dragThreshold = 10;      ///< Screen pixels a press must move to become a drag.
    float repeatDelay = 0.5f;      ///< Unscaled seconds before a held direction repeats.
    float repeatInterval = 0.12f;  ///< Unscaled seconds between repeats.
    AUTHORED(UiEventRouter, firstSelected, dragThreshold, repeatDelay, repeatInterval)

    /// The router enabled last; null when none is.
    static UiEventRouter* Current();

    SceneObject* Selected() const { return _selected.Get(); }
    /// Moves the selection (null clears it), telling the old and the new object.
    void SetSelected(SceneObject* object);
    bool IsChangingSelection() const { return _changing; }
    SceneObject* FirstSelected() const { return firstSelected.Get(); }
    /// Whether the default control shows its mark while nothing is selected.
    void SetMarksDefault(bool value) { _marksDefault = value; }
    /// The default control while it shows its mark; null otherwise.
    SceneObject* MarkedDefault() const { return _markedDefault.Get(); }

    /// Keeps navigation under `root` (anywhere when null), with `defaultControl` pressed by Submit when
    /// nothing is selected (the first-selected object when null).
    void SetScope(SceneObject* root, SceneObject* defaultControl);

    /// The map "UI" of the loaded input actions; null when there is none.
    InputActionMap* Actions() { return FindActions() ? _map : nullptr; }

    /// One frame of events; the mouse pointer is canceled and ignored while `mouseAllowed` is false (the
    /// desktop holds the mouse for play), while fingers go on.
    void Process(bool mouseAllowed);
    /// The topmost object whose graphic a pointer ray at a screen point hits; null for none.
    static SceneObject* Raycast(Vec2 screenPoint);

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool seen = false;
        /// What `data` names, held weakly: an object may be destroyed while a finger is on it.
        Ref<SceneObject> pressed, hovered;
        void Load() {
            data.pressed = pressed.Get();
            data.hovered = hovered.Get();
        }
        void Store() {
            pressed = data.pressed;
            hovered = data.hovered;
        }
    };

    void Enabled() override;
    void Disabled() override;
    bool FindActions();
    void ProcessPointers(bool mouseAllowed);
    void DispatchPointers(bool mouseAllowed);
    void UpdatePointer(int64_t id, PointerType type, Vec2 position, bool down, Vec2 scroll);
    void Press(Pointer& pointer);
    void Release(Pointer& pointer);
    void Cancel(Pointer& pointer);
    void CancelAllPointers();
    void ProcessNavigation();
    void ProcessSubmit();
    void UpdateMarkedDefault();
    SceneObject* DefaultControl() const;
    bool InScope(const SceneObject* object) const;

    static inline std::vector<UiEventRouter*> s_enabled;
    Ref<SceneObject> _selected, _scopeRoot, _scopeDefault, _markedDefault;
    InputActionMap* _map = nullptr;
    InputAction *_point = nullptr, *_click = nullptr, *_navigate = nullptr, *_submit = nullptr, *_scroll = nullptr;
    std::map<int64_t, Pointer> _pointers;
    int _heldDirection = -1;
    double _nextRepeat = 0;
    bool _changing = false;
    bool _marksDefault = false;
    /// While pointers are dispatched, a handler that ends them (by closing this system's canvas) only
    /// asks for it: they are cancelled once the dispatch returns, never under the pointer in hand.
    bool _dispatching = false, _cancelAsked = false;
};
