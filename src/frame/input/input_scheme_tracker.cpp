/*
 * Keeps the scheme of the device behind the latest performed action that points to one. Reset
 * subscribes OnActionChange to an input system, SchemeOf turns the device into a scheme, and
 * subscribers hear of it when it differs from the current one.
 */
#include "frame/input/input_scheme_tracker.h"

#include "engine/input/input_action.h"
#include "engine/input/input_system.h"
#include "frame/input/touch_gamepad.h"

bool InputSchemeTracker::IsGamepad() { return s_current == Gamepad || s_current == Joystick; }

void InputSchemeTracker::Reset(InputSystem* input) {
    s_current = KeyboardMouse;
    // Earlier subscribers are lost here, so whoever wants scheme changes must subscribe after
    // Reset.
    s_changed.Clear();
    s_actionChanges.Reset();
    if (input) s_actionChanges = input->OnActionChange.Subscribe(&InputSchemeTracker::OnActionChange);
}

void InputSchemeTracker::OnActionChange(const ActionContext& change) {
    if (change.phase != ActionPhase::Performed) return;
    // The virtual pad's start button carries the escape key and the phone's back button, which say
    // nothing of how the player plays.
    if (change.device && change.device->Name() == TouchGamepad::DeviceName && change.action.Name() == "Menu") return;
    const std::string_view scheme = SchemeOf(change.device);
    // An action without a telling device leaves the scheme as it was.
    if (scheme.empty() || scheme == s_current) return;
    // Stored before the event is raised, so a subscriber that asks Current() sees the new scheme.
    s_current = scheme;
    s_changed.Raise(s_current);
}

std::string_view InputSchemeTracker::SchemeOf(const InputDevice* device) {
    if (!device) return {};
    switch (device->Kind()) {
        case DeviceKind::Gamepad: return Gamepad;
        case DeviceKind::Touchscreen: return Touch;
        case DeviceKind::Keyboard:
        case DeviceKind::Mouse: return KeyboardMouse;
        default: return {};
    }
}
