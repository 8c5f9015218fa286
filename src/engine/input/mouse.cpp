/*
 * Clears per-frame motion and scroll at each frame start, while position and buttons persist.
 */
#include "engine/input/mouse.h"

bool Mouse::BeginFrame(uint64_t frame) {
    InputDevice::BeginFrame(frame);
    bool changed = false;
    for (uint16_t slot = MouseSlot::DeltaX; slot <= MouseSlot::ScrollY; ++slot) changed |= SetSlot(slot, 0);
    return changed;
}

bool Mouse::ReleaseAll() {
    bool changed = false;
    // Starts at the delta, which leaves the position slots untouched.
    for (uint16_t slot = MouseSlot::DeltaX; slot < Slots().size(); ++slot) changed |= SetSlot(slot, 0);
    return changed;
}
