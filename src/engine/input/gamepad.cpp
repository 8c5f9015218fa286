/*
 * Converts between the flat row of slots that a device keeps and the structured GamepadState.
 * State() builds a snapshot from the slots, and Apply() spreads a whole-state event over them,
 * leaving other event types to InputDevice.
 */
#include "engine/input/gamepad.h"

GamepadState Gamepad::State() const {
    const std::span<const float> slots = Slots();
    GamepadState state;
    for (int button = 0; button < GamepadButtonCount; ++button)
        state.SetButton(GamepadButton(button), slots[size_t(GamepadSlot::Buttons) + size_t(button)] > 0);
    state.leftStick = {slots[size_t(GamepadAxis::LeftX)], slots[size_t(GamepadAxis::LeftY)]};
    state.rightStick = {slots[size_t(GamepadAxis::RightX)], slots[size_t(GamepadAxis::RightY)]};
    state.leftTrigger = slots[size_t(GamepadAxis::LeftTrigger)];
    state.rightTrigger = slots[size_t(GamepadAxis::RightTrigger)];
    return state;
}

bool Gamepad::Apply(const DeviceEvent& event) {
    if (event.type != DeviceEvent::Type::State) return InputDevice::Apply(event);
    const GamepadState& state = event.gamepad;
    const float axes[GamepadAxisCount] = {state.leftStick.x,  state.leftStick.y, state.rightStick.x,
                                          state.rightStick.y, state.leftTrigger, state.rightTrigger};
    bool changed = false;
    // Axis numbers serve directly as slot numbers, so the array above has to follow the order of
    // GamepadAxis. `|=` does not short-circuit: later slots are still written after one has
    // reported a change.
    for (int axis = 0; axis < GamepadAxisCount; ++axis) changed |= SetSlot(uint16_t(axis), axes[axis]);
    for (int button = 0; button < GamepadButtonCount; ++button)
        changed |= SetSlot(uint16_t(GamepadSlot::Buttons + button), state.IsDown(GamepadButton(button)) ? 1.0f : 0.0f);
    return changed;
}
