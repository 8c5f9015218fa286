/*
 * Stamps a key with the current frame when it goes from up to down.
 */
#include "engine/input/keyboard.h"

bool Keyboard::Apply(const DeviceEvent& event) {
    // Compares with the old slot value, so it must run before the base class writes the new one; a
    // repeated down event is no new press.
    const bool press =
        event.type == DeviceEvent::Type::Set && event.slot < KeyCount && event.value.x > 0 && Slots()[event.slot] <= 0;
    if (press) _downFrame[event.slot] = Frame();
    return InputDevice::Apply(event);
}
