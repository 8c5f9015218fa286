/*
 * Tracks fingers from touch events and mirrors them into control slots. Each finger writes a block
 * chosen by its index, and the primary finger also writes block 0. Lifted fingers stay in the list
 * until the next frame begins, so that their end can be seen, but they no longer hold their index.
 */
#include "engine/input/touchscreen.h"

#include <algorithm>

namespace {
bool IsDown(TouchPhase phase) { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
}  // namespace

DeviceEvent Touchscreen::TouchEvent(int64_t finger, Vec2 position, TouchPhase phase) {
    DeviceEvent event{DeviceEvent::Type::Touch};
    event.finger = finger;
    event.value = position;
    event.phase = phase;
    return event;
}

bool Touchscreen::Apply(const DeviceEvent& event) {
    if (event.type == DeviceEvent::Type::Touch) return Touch(event);
    return InputDevice::Apply(event);
}

bool Touchscreen::Touch(const DeviceEvent& event) {
    Finger* finger = FindFinger(event.finger);
    if (!finger || !IsDown(finger->phase)) {
        // Only a finger that comes down starts a touch; a stray move or lift of an unknown one is dropped.
        if (event.phase != TouchPhase::Began) return false;
        const int index = FreeIndex();
        // With every index taken the touch is dropped, and so are its later moves, because the
        // finger was never recorded.
        if (index < 0) return false;
        // A finger that lifted and came down again within one frame still has its old record;
        // removing it keeps ids unique for FindFinger.
        std::erase_if(_fingers, [&](const Finger& f) { return f.id == event.finger; });
        _fingers.push_back({event.finger, index, event.value, {0, 0}, TouchPhase::Began});
        // Only a finger coming down can become primary; one already down is not promoted when the
        // primary lifts.
        if (!_primary) _primary = event.finger;
        return Write(_fingers.back());
    }
    // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
    finger->delta += event.value - finger->position;
    finger->position = event.value;
    // A finger stays Began for the whole frame in which it came down, even if it moves, but a lift
    // always takes effect.
    if (!IsDown(event.phase) || finger->phase != TouchPhase::Began) finger->phase = event.phase;
    const bool changed = Write(*finger);
    // Reset only after Write, which needs _primary to carry the release into block 0 as well.
    if (!IsDown(event.phase) && _primary == event.finger) _primary.reset();
    return changed;
}

Finger* Touchscreen::FindFinger(int64_t id) {
    for (Finger& finger : _fingers)
        if (finger.id == id) return &finger;
    return nullptr;
}

int Touchscreen::FreeIndex() const {
    for (int index = 0; index < TouchSlot::FingerCount; ++index) {
        const bool taken = std::any_of(_fingers.begin(), _fingers.end(),
                                       [&](const Finger& f) { return f.index == index && IsDown(f.phase); });
        if (!taken) return index;
    }
    return -1;
}

bool Touchscreen::Write(const Finger& finger) {
    bool changed = WriteBlock(TouchSlot::Block(finger.index), finger);
    if (_primary == finger.id) changed |= WriteBlock(0, finger);
    return changed;
}

bool Touchscreen::WriteBlock(uint16_t block, const Finger& finger) {
    bool changed = false;
    changed |= SetSlot(uint16_t(block + TouchSlot::Position), finger.position.x);
    changed |= SetSlot(uint16_t(block + TouchSlot::Position + 1), finger.position.y);
    changed |= SetSlot(uint16_t(block + TouchSlot::Delta), finger.delta.x);
    changed |= SetSlot(uint16_t(block + TouchSlot::Delta + 1), finger.delta.y);
    changed |= SetSlot(uint16_t(block + TouchSlot::Press), IsDown(finger.phase) ? 1.0f : 0.0f);
    return changed;
}

bool Touchscreen::BeginFrame(uint64_t frame) {
    InputDevice::BeginFrame(frame);
    // Goes first, so that the loop below does not turn lifted fingers back into stationary ones.
    std::erase_if(_fingers, [](const Finger& f) { return !IsDown(f.phase); });
    bool changed = false;
    for (Finger& finger : _fingers) {
        finger.delta = {0, 0};
        finger.phase = TouchPhase::Stationary;
        changed |= Write(finger);
    }
    // Also clears the deltas of fingers just erased, which the loop above no longer reaches. The
    // bound is inclusive because block 0 comes on top of the finger blocks.
    for (int block = 0; block <= TouchSlot::FingerCount; ++block) {
        const uint16_t delta = uint16_t(block * TouchSlot::BlockSize + TouchSlot::Delta);
        // The single | evaluates both sides, so the y slot is cleared even when x changed.
        changed |= SetSlot(delta, 0) | SetSlot(uint16_t(delta + 1), 0);
    }
    return changed;
}

bool Touchscreen::ReleaseAll() {
    bool changed = false;
    for (Finger& finger : _fingers) {
        if (!IsDown(finger.phase)) continue;
        finger.phase = TouchPhase::Canceled;
        finger.delta = {0, 0};
        changed |= Write(finger);
    }
    // Must follow the writes, or the primary block would stay pressed.
    _primary.reset();
    return changed;
}
