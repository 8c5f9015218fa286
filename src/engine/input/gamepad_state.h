// The state of a gamepad of the standard layout, as the virtual gamepad queues it whole.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

/// Button numbers of the standard layout; bit n of `GamepadState::buttons` is button n.
enum class GamepadButton : uint8_t {
    DpadUp = 0,
    DpadDown = 1,
    DpadLeft = 2,
    DpadRight = 3,
    North = 4,
    East = 5,
    South = 6,
    West = 7,
    LeftStickPress = 8,
    RightStickPress = 9,
    LeftShoulder = 10,
    RightShoulder = 11,
    Start = 12,
    Select = 13,
    Count = 14
};

inline constexpr int GamepadButtonCount = static_cast<int>(GamepadButton::Count);

/// Axes of the standard layout. Sticks run from -1 to 1 with +y up; triggers from 0 to 1.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int GamepadAxisCount = static_cast<int>(GamepadAxis::Count);

struct GamepadState {
    uint32_t buttons = 0;
    Vec2 leftStick{0, 0}, rightStick{0, 0};
    float leftTrigger = 0, rightTrigger = 0;

    bool IsDown(GamepadButton button) const { return (buttons >> static_cast<unsigned>(button)) & 1u; }
    void SetButton(GamepadButton button, bool down) {
        const uint32_t bit = 1u << static_cast<unsigned>(button);
        buttons = down ? (buttons | bit) : (buttons & ~bit);
    }
    friend bool operator==(const GamepadState&, const GamepadState&) = default;
};
