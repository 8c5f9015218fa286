// Which way the player is playing right now: the scheme of the device that performed an action last.
#pragma once

#include "engine/core/event.h"

#include <string>
#include <string_view>

class InputDevice;
class InputSystem;
struct ActionContext;

class InputSchemeTracker {
public:
    static constexpr std::string_view KeyboardMouse = "Keyboard&Mouse";
    static constexpr std::string_view Gamepad = "Gamepad";
    static constexpr std::string_view Joystick = "Joystick";
    static constexpr std::string_view Touch = "Touch";

    static const std::string& Current() { return s_current; }
    /// "Gamepad" and "Joystick"; "Touch" is not a gamepad scheme.
    static bool IsGamepad();
    /// Raised with the new scheme after it changed.
    static Event<const std::string&>& OnSchemeChanged() { return s_changed; }

    /// Back to "Keyboard&Mouse" with no subscribers, following the actions of `input` (none: of no one).
    static void Reset(InputSystem* input);
    /// Tells the prompt displays to redraw after bindings changed; the scheme stays.
    static void NotifyBindingsChanged() { s_changed.Raise(s_current); }
    static void OnActionChange(const ActionContext& change);
    /// Empty for no device, and for a kind that says nothing of the scheme.
    static std::string_view SchemeOf(const InputDevice* device);

private:
    static inline std::string s_current{KeyboardMouse};
    static inline Event<const std::string&> s_changed;
    static inline Subscription s_actionChanges;
};
