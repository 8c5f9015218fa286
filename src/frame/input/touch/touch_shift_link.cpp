/*
 * Hands out the link last set, or a static default one when that is null.
 */
#include "frame/input/touch/touch_shift_link.h"

namespace {
TouchShiftLink s_plain;
TouchShiftLink* s_current = nullptr;
}  // namespace

TouchShiftLink& TouchShiftLink::Current() { return s_current ? *s_current : s_plain; }

void TouchShiftLink::Set(TouchShiftLink* link) { s_current = link; }
