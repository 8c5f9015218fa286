// Control schemes: the ways of playing, which also name the binding groups.
#pragma once

#include "engine/input/device_layout.h"

#include <array>
#include <string_view>

namespace ControlScheme {
inline constexpr std::string_view KeyboardMouse = "Keyboard&Mouse";
inline constexpr std::string_view Gamepad = "Gamepad";
inline constexpr std::string_view Joystick = "Joystick";
inline constexpr std::string_view Touch = "Touch";
inline constexpr std::array<std::string_view, 4> All = {KeyboardMouse, Gamepad, Joystick, Touch};

/// The scheme a device of `kind` is played with; the virtual gamepad is a gamepad.
constexpr std::string_view Of(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::Gamepad: return Gamepad;
        case DeviceKind::Touchscreen: return Touch;
        default: return KeyboardMouse;
    }
}

/// "Gamepad" and "Joystick" are gamepad schemes; "Touch" is not.
constexpr bool IsGamepad(std::string_view scheme) { return scheme == Gamepad || scheme == Joystick; }

constexpr bool IsKnown(std::string_view scheme) {
    for (std::string_view known : All)
        if (known == scheme) return true;
    return false;
}
}  // namespace ControlScheme
