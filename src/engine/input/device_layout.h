// What controls each kind of device has, where their values live in the device's state, and how a
// control path such as "<Gamepad>/buttonSouth" names one of them. The controls of each kind:
//   <Keyboard>     a to z, 0 to 9, space, enter, escape, tab, backspace, delete, leftShift, rightShift,
//                  leftCtrl, rightCtrl, leftAlt, rightAlt, upArrow, downArrow, leftArrow, rightArrow,
//                  f1 to f12; shift, ctrl and alt for either key of the pair
//   <Mouse>        position, delta, scroll (vectors); scrollUp, scrollDown, leftButton, rightButton,
//                  middleButton
//   <Touchscreen>  primaryTouch/position, primaryTouch/delta, primaryTouch/press, and the same under
//                  touch0 to touch9
//   <Gamepad>      leftStick, rightStick, dpad (vectors); leftTrigger, rightTrigger (0 to 1);
//                  dpad/up, dpad/down, dpad/left, dpad/right, buttonSouth, buttonEast, buttonWest,
//                  buttonNorth, leftStickPress, rightStickPress, leftShoulder, rightShoulder, start, select
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class DeviceKind : uint8_t { Keyboard, Mouse, Touchscreen, Gamepad, Count };

inline constexpr int DeviceKindCount = static_cast<int>(DeviceKind::Count);

enum class ControlKind : uint8_t { Button, Axis, Vector2 };

/// How a control's value is made from the device's state slots.
enum class ControlRead : uint8_t {
    Slot,      ///< the value of `slot`
    Pair,      ///< (`slot`, `slot` + 1)
    Either,    ///< the greater of `slot` and `other` (either shift key)
    Positive,  ///< the positive part of `slot` (the wheel turned up)
    Negative,  ///< the negative part of `slot`, as a positive value
    Dpad,      ///< (right - left, up - down) of the four button slots from `slot`: up, down, left, right
};

struct ControlInfo {
    std::string name;     ///< as in paths: "leftStick", "primaryTouch/position"
    std::string display;  ///< as prompts show it: "Left Button", "Space", "A"
    ControlKind kind = ControlKind::Button;
    ControlRead read = ControlRead::Slot;
    uint16_t slot = 0, other = 0;
};

struct DeviceLayout {
    DeviceKind kind = DeviceKind::Keyboard;
    int slotCount = 0;
    std::vector<ControlInfo> controls;

    const ControlInfo* Find(std::string_view name) const;
};

const DeviceLayout& LayoutOf(DeviceKind kind);

/// A control of some kind of device; a binding answers to that control on every device of the kind.
struct ControlRef {
    DeviceKind kind = DeviceKind::Keyboard;
    const ControlInfo* control = nullptr;
};

/// "<Kind>/control", such as "<Keyboard>/w" or "<Touchscreen>/primaryTouch/position"; nothing when
/// the kind or the control is unknown.
std::optional<ControlRef> ParseControlPath(std::string_view path);

/// The control's value from a device state; a scalar control gives (value, 0).
Vec2 ReadControl(std::span<const float> slots, const ControlInfo& control);

/// Slots of the mouse's state.
namespace MouseSlot {
inline constexpr uint16_t PositionX = 0, PositionY = 1, DeltaX = 2, DeltaY = 3, ScrollX = 4, ScrollY = 5;
inline constexpr uint16_t Buttons = 6;  ///< then one slot a `MouseButton`
}  // namespace MouseSlot

/// Slots of the touchscreen's state: the primary touch, then one block a finger.
namespace TouchSlot {
inline constexpr uint16_t Position = 0, Delta = 2, Press = 4, BlockSize = 5;
inline constexpr int FingerCount = 10;
inline constexpr uint16_t Block(int finger) { return static_cast<uint16_t>(BlockSize * (finger + 1)); }
}  // namespace TouchSlot

/// Slots of a gamepad's state: the axes in `GamepadAxis` order, then the buttons by number.
namespace GamepadSlot {
inline constexpr uint16_t Buttons = 6;
}  // namespace GamepadSlot
