/*
 * Holds a device's state as a flat array of float slots and changes it through queued events. Each
 * write goes through SetSlot, whose result says whether the value really changed; Apply passes
 * that on so that the caller evaluates actions only when needed.
 */
#include "engine/input/input_device.h"

InputDevice::InputDevice(DeviceKind kind, DeviceId id, std::string name)
    : _kind(kind), _id(id), _name(std::move(name)), _slots(size_t(LayoutOf(kind).slotCount), 0.0f) {}

bool InputDevice::Apply(const DeviceEvent& event) {
    switch (event.type) {
        case DeviceEvent::Type::Set: {
            const bool x = SetSlot(event.slot, event.value.x);
            // Both halves are written before the results are joined, so a change in x does not
            // skip the write of y.
            const bool y = event.count > 1 && SetSlot(uint16_t(event.slot + 1), event.value.y);
            return x || y;
        }
        case DeviceEvent::Type::Add: {
            const bool x = SetSlot(event.slot, _slots[event.slot] + event.value.x);
            const bool y = event.count > 1 && SetSlot(uint16_t(event.slot + 1), _slots[event.slot + 1] + event.value.y);
            return x || y;
        }
        case DeviceEvent::Type::ReleaseAll:
        case DeviceEvent::Type::Remove: return ReleaseAll();
        default: return false;
    }
}

bool InputDevice::BeginFrame(uint64_t frame) {
    _frame = frame;
    return false;
}

// A slot outside the layout or an equal value counts as no change, so setting 1 twice reports
// true, then false.
bool InputDevice::SetSlot(uint16_t slot, float value) {
    if (slot >= _slots.size() || _slots[slot] == value) return false;
    _slots[slot] = value;
    return true;
}

bool InputDevice::ReleaseAll() {
    bool changed = false;
    for (size_t slot = 0; slot < _slots.size(); ++slot) changed |= SetSlot(static_cast<uint16_t>(slot), 0);
    return changed;
}
