/*
 * Builds one table of controls for each kind of device, and uses it both to resolve control paths
 * and to read values. ParseControlPath splits a path into kind and name and looks the name up in
 * that kind's layout; ReadControl then takes the resulting ControlInfo and combines the state
 * slots it points at. The tables are built once, on first use, and never change, so pointers to
 * their controls stay valid. Slot numbers here must agree with whatever fills the device state.
 */
#include "engine/input/device_layout.h"

#include "engine/input/gamepad_state.h"
#include "engine/input/key.h"

#include <array>

namespace {
ControlInfo Button(std::string name, std::string display, uint16_t slot) {
    return {std::move(name), std::move(display), ControlKind::Button, ControlRead::Slot, slot, 0};
}

// A key's slot is its Key value, so the state has KeyCount slots. The paired controls further down
// read existing slots and add none.
DeviceLayout KeyboardLayout() {
    DeviceLayout layout{DeviceKind::Keyboard, KeyCount, {}};
    for (int key = 0; key < KeyCount; ++key) {
        const Key k = static_cast<Key>(key);
        layout.controls.push_back(Button(std::string(KeyName(k)), std::string(KeyDisplayName(k)), uint16_t(key)));
    }
    // Either key of a pair, for bindings that do not care which hand presses it.
    const auto either = [&](std::string name, std::string display, Key left, Key right) {
        // Reading takes the greater of the two slots, so letting go of one key while the other is
        // held keeps the control pressed.
        layout.controls.push_back({std::move(name), std::move(display), ControlKind::Button, ControlRead::Either,
                                   uint16_t(left), uint16_t(right)});
    };
    either("shift", "Shift", Key::LeftShift, Key::RightShift);
    either("ctrl", "Ctrl", Key::LeftCtrl, Key::RightCtrl);
    either("alt", "Alt", Key::LeftAlt, Key::RightAlt);
    return layout;
}

// Uses 6 + 3 = 9 slots. Vectors name only their x slot, and y is the next one. Both wheel buttons
// read ScrollY: at -2, scrollUp gives 0 and scrollDown gives 2.
DeviceLayout MouseLayout() {
    using namespace MouseSlot;
    return {DeviceKind::Mouse,
            Buttons + 3,
            {
                {"position", "Position", ControlKind::Vector2, ControlRead::Pair, PositionX, 0},
                {"delta", "Delta", ControlKind::Vector2, ControlRead::Pair, DeltaX, 0},
                {"scroll", "Wheel", ControlKind::Vector2, ControlRead::Pair, ScrollX, 0},
                {"scrollUp", "Wheel Up", ControlKind::Button, ControlRead::Positive, ScrollY, 0},
                {"scrollDown", "Wheel Down", ControlKind::Button, ControlRead::Negative, ScrollY, 0},
                Button("leftButton", "Left Button", Buttons + 0),
                Button("rightButton", "Right Button", Buttons + 1),
                Button("middleButton", "Middle Button", Buttons + 2),
            }};
}

// `block` is the first slot of a touch's five; the offsets in TouchSlot are added to it.
void AddTouch(DeviceLayout& layout, const std::string& prefix, const std::string& display, uint16_t block) {
    using namespace TouchSlot;
    layout.controls.push_back({prefix + "/position", display + " Position", ControlKind::Vector2, ControlRead::Pair,
                               uint16_t(block + Position), 0});
    layout.controls.push_back(
        {prefix + "/delta", display + " Delta", ControlKind::Vector2, ControlRead::Pair, uint16_t(block + Delta), 0});
    layout.controls.push_back(Button(prefix + "/press", display, uint16_t(block + Press)));
}

DeviceLayout TouchscreenLayout() {
    // Block 0 is the primary touch, so finger n starts at 5 * (n + 1): touch3 has its position at
    // 20 and 21, its delta at 22 and 23 and its press at 24. Block(10) = 55 is one past touch9,
    // hence the slot count.
    DeviceLayout layout{DeviceKind::Touchscreen, TouchSlot::Block(TouchSlot::FingerCount), {}};
    AddTouch(layout, "primaryTouch", "Touch", 0);
    for (int finger = 0; finger < TouchSlot::FingerCount; ++finger)
        AddTouch(layout, fmt::format("touch{}", finger), fmt::format("Touch {}", finger), TouchSlot::Block(finger));
    return layout;
}

// Relies on the order of two enums. Each stick names only its X axis, so its Y must follow
// directly in GamepadAxis; the dpad vector names only DpadUp, so Down, Left and Right must follow
// it in that order in GamepadButton.
DeviceLayout GamepadLayout() {
    const auto button = [](GamepadButton b) { return uint16_t(GamepadSlot::Buttons + static_cast<int>(b)); };
    const auto axis = [](GamepadAxis a) { return static_cast<uint16_t>(a); };
    using B = GamepadButton;
    return {DeviceKind::Gamepad,
            GamepadSlot::Buttons + GamepadButtonCount,
            {
                {"leftStick", "Left Stick", ControlKind::Vector2, ControlRead::Pair, axis(GamepadAxis::LeftX), 0},
                {"rightStick", "Right Stick", ControlKind::Vector2, ControlRead::Pair, axis(GamepadAxis::RightX), 0},
                {"leftTrigger", "LT", ControlKind::Axis, ControlRead::Slot, axis(GamepadAxis::LeftTrigger), 0},
                {"rightTrigger", "RT", ControlKind::Axis, ControlRead::Slot, axis(GamepadAxis::RightTrigger), 0},
                {"dpad", "D-Pad", ControlKind::Vector2, ControlRead::Dpad, button(B::DpadUp), 0},
                Button("dpad/up", "D-Pad Up", button(B::DpadUp)),
                Button("dpad/down", "D-Pad Down", button(B::DpadDown)),
                Button("dpad/left", "D-Pad Left", button(B::DpadLeft)),
                Button("dpad/right", "D-Pad Right", button(B::DpadRight)),
                Button("buttonNorth", "Y", button(B::North)),
                Button("buttonEast", "B", button(B::East)),
                Button("buttonSouth", "A", button(B::South)),
                Button("buttonWest", "X", button(B::West)),
                Button("leftStickPress", "LS", button(B::LeftStickPress)),
                Button("rightStickPress", "RS", button(B::RightStickPress)),
                Button("leftShoulder", "LB", button(B::LeftShoulder)),
                Button("rightShoulder", "RB", button(B::RightShoulder)),
                Button("start", "Start", button(B::Start)),
                Button("select", "Select", button(B::Select)),
            }};
}

// LayoutOf indexes this array by DeviceKind, so the entries, like those of KindNames, must stay in
// the order of that enum.
const std::array<DeviceLayout, DeviceKindCount>& Layouts() {
    static const std::array<DeviceLayout, DeviceKindCount> layouts = {KeyboardLayout(), MouseLayout(),
                                                                      TouchscreenLayout(), GamepadLayout()};
    return layouts;
}

/// The part between angle brackets of a control path.
constexpr std::array<std::string_view, DeviceKindCount> KindNames = {"Keyboard", "Mouse", "Touchscreen", "Gamepad"};
}  // namespace

const DeviceLayout& LayoutOf(DeviceKind kind) { return Layouts()[static_cast<size_t>(kind)]; }

// An exact, case-sensitive match; null when there is none.
const ControlInfo* DeviceLayout::Find(std::string_view name) const {
    for (const ControlInfo& control : controls)
        if (control.name == name) return &control;
    return nullptr;
}

std::optional<ControlRef> ParseControlPath(std::string_view path) {
    // The length test comes first because front() must not be called on an empty view.
    if (path.size() < 4 || path.front() != '<') return std::nullopt;
    // The first ">/" ends the kind, so later slashes belong to the name: in "<Gamepad>/dpad/up" it
    // is at 8, which gives "Gamepad" and, from 10 on, "dpad/up".
    const size_t close = path.find(">/");
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view kindName = path.substr(1, close - 1);
    for (int kind = 0; kind < DeviceKindCount; ++kind) {
        if (KindNames[size_t(kind)] != kindName) continue;
        const DeviceLayout& layout = LayoutOf(DeviceKind(kind));
        if (const ControlInfo* control = layout.Find(path.substr(close + 2))) return ControlRef{layout.kind, control};
        // Kind names are unique, so once the kind matches, an unknown control ends the search.
        return std::nullopt;
    }
    return std::nullopt;
}

// `slots` must be the state of the kind of device that `control` belongs to, with all of its
// layout's slots, because the indices are not checked.
Vec2 ReadControl(std::span<const float> slots, const ControlInfo& control) {
    const float value = slots[control.slot];
    switch (control.read) {
        case ControlRead::Slot: return {value, 0};
        case ControlRead::Pair: return {value, slots[control.slot + 1]};
        case ControlRead::Either: return {std::max(value, slots[control.other]), 0};
        case ControlRead::Positive: return {std::max(value, 0.0f), 0};
        case ControlRead::Negative: return {std::max(-value, 0.0f), 0};
        case ControlRead::Dpad:
            // `value` is up, followed by down, left and right. Up and right held give (1, 1), not
            // scaled to unit length; opposite directions cancel to 0.
            return {slots[control.slot + 3] - slots[control.slot + 2], value - slots[control.slot + 1]};
    }
    return {0, 0};
}
