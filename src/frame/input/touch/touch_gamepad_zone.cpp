/*
 * Pointer events become gamepad writes here: a press captures the finger, drags send sticks or
 * movement steps, and a lift undoes the press. A main finger and a rotation finger are tracked
 * separately, each with the pad's reset version from its start. Every write that releases
 * something is made only while that version still matches. Frame clears what has gone stale and
 * finishes taps that were lifted too early.
 */
#include "frame/input/touch/touch_gamepad_zone.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/input/touch_gamepad.h"

#include <algorithm>

namespace {
// On a 1280 by 720 screen, full deflection takes 0.13 * 720 = 93.6 pixels for Move and 82.8 for
// RotateSwipe.
constexpr float MoveRadius = 0.13f, RotateRadius = 0.115f;
constexpr float PeelMoveEpsilonSquared = 1e-10f;
using Mode = TouchGamepadZone::Mode;

bool UsesAim(Mode mode) { return mode == Mode::Look || mode == Mode::FreeLook; }
}  // namespace

void TouchGamepadZone::Configure(TouchGamepad& source, Mode inputMode, int inputButton) {
    gamepad = &source;
    mode = inputMode;
    button = inputButton;
    // Other modes keep the radius they have, so a Look zone uses the default of 0.1.
    if (mode == Mode::Move) radiusFraction = MoveRadius;
    if (mode == Mode::RotateSwipe) radiusFraction = RotateRadius;
}

TouchGamepad* TouchGamepadZone::Pad() const { return gamepad.Get(); }

bool TouchGamepadZone::IsCurrent(int version) const { return Pad() && Pad()->ResetVersion() == version; }

// A tap pressed at update count 7 and lifted while it is still 7 waits; it may be released once
// the count differs.
bool TouchGamepadZone::CanReleaseTap() const {
    return _waitingForInputUpdate && Pad() && Pad()->DynamicInputUpdates() != _pressInputUpdate;
}

bool TouchGamepadZone::IsLatched() const { return _latched && IsCurrent(_latchVersion); }

bool TouchGamepadZone::IsPressed() const {
    if (!_inputAvailable || !Pad()) return false;
    return IsLatched() || (_pointer && IsCurrent(_captureVersion)) || (_rotationPointer && IsCurrent(_rotationVersion));
}

void TouchGamepadZone::SetHitTarget(bool hit) {
    if (Graphic* graphic = Owner().GetComponent<Graphic>()) graphic->raycastTarget = hit;
}

void TouchGamepadZone::SetInputAvailable(bool available) {
    if (available == _inputAvailable) return;
    _inputAvailable = available;
    SetHitTarget(available);
    if (!available) Cancel();
}

void TouchGamepadZone::MarkTouch(const PointerEventData& e) {
    if (e.type == PointerType::Touch) Pad()->MarkTouchInput();
}

void TouchGamepadZone::OnPointerDown(const PointerEventData& e) {
    TouchGamepad* pad = Pad();
    if (!_inputAvailable || !pad || !pad->IsActive()) return;
    // Comes before the version checks, so that a reset made here already counts in them.
    pad->ResetForViewportChange();
    // Clearing a stale grab or a finished tap here lets the new finger take the zone at once
    // instead of waiting for Frame.
    if ((_pointer && !IsCurrent(_captureVersion)) || CanReleaseTap()) Release(true);
    const TouchShiftLink& shift = TouchShiftLink::Current();
    // In a PeelSwipe zone a touch rotates when a finger already holds the zone, when no peel is
    // going on, or when a direct touch cannot start at that point.
    if (mode == Mode::RotateSwipe ||
        (mode == Mode::PeelSwipe && (_pointer || !shift.IsPeeling() || !shift.CanStartDirectTouch(e.position)))) {
        BeginRotation(e);
        return;
    }
    if (_pointer) return;
    // Aim is claimed before Capture, so a refused claim leaves the zone free.
    if (UsesAim(mode) && !pad->TryClaimAim(*this)) return;
    MarkTouch(e);
    Capture(e);
    if (mode == Mode::PeelSwipe) pad->QueuePeelSample(TouchGamepad::PeelPhase::Begin, e.position);
    PressByMode();
}

void TouchGamepadZone::Capture(const PointerEventData& e) {
    _pointer = e.pointerId;
    _captureVersion = Pad()->ResetVersion();
    _pressInputUpdate = Pad()->DynamicInputUpdates();
    _start = _lastPeelPosition = _lastLookPosition = e.position;
}

// The first argument of SetTrigger is true for Attack and false for Rotate and SecondaryTap.
// Stick, look and swipe modes write nothing at this point.
void TouchGamepadZone::PressByMode() {
    TouchGamepad& pad = *Pad();
    if (mode == Mode::Button) pad.SetButton(button, true);
    if (mode == Mode::Attack && !_toggleAttack) pad.SetTrigger(true, true);
    if (mode == Mode::Rotate || mode == Mode::SecondaryTap) pad.SetTrigger(false, true);
    if (mode == Mode::ToggleButton || (mode == Mode::Attack && _toggleAttack)) ToggleLatch();
}

void TouchGamepadZone::ToggleLatch() {
    TouchGamepad& pad = *Pad();
    // A latch from an earlier reset version counts as off, so the next press switches it on again.
    // The latch is independent of the finger and stays after the lift.
    const bool was = IsLatched();
    _latched = !was;
    _latchVersion = pad.ResetVersion();
    if (mode == Mode::ToggleButton) {
        pad.SetButton(button, !was);
    } else {
        pad.SetTrigger(true, !was);
    }
}

void TouchGamepadZone::OnDrag(const PointerEventData& e) {
    TouchGamepad* pad = Pad();
    if (!pad) return;
    pad->ResetForViewportChange();
    // The rotation finger is served first; only events that are not its own go on to the main
    // grab.
    if (UpdateRotation(e)) return;
    if (_pointer != e.pointerId || !IsCurrent(_captureVersion)) return;
    QueueLastMove(e);
    if (mode != Mode::Move && mode != Mode::Look) return;
    _stickValue = Deflection(e.position);
    pad->SetStick(mode == Mode::Look, _stickValue);
}

void TouchGamepadZone::QueueLastMove(const PointerEventData& e) {
    TouchGamepad& pad = *Pad();
    if (mode == Mode::FreeLook) {
        pad.QueueFreeLook(e.position - _lastLookPosition);
        _lastLookPosition = e.position;
    }
    if (mode == Mode::PeelSwipe) {
        const Vec2 step = e.position - _lastPeelPosition;
        // The last position is left alone on a tiny step, so slow movement adds up until it is
        // large enough to send.
        if (glm::dot(step, step) < PeelMoveEpsilonSquared) return;
        _lastPeelPosition = e.position;
        pad.QueuePeelSample(TouchGamepad::PeelPhase::Move, e.position);
    }
}

// Half a radius from the press point gives length 0.5; anything beyond the radius is cut to length
// 1 in the same direction. The lower bound on the radius avoids a division by zero.
Vec2 TouchGamepadZone::Deflection(Vec2 position) const {
    const IVec2 screen = UiScreen::Size();
    const float radius = std::max(radiusFraction * float(std::min(screen.x, screen.y)), 1e-3f);
    const Vec2 v = (position - _start) / radius;
    const float length = glm::length(v);
    return length > 1 ? v / length : v;
}

void TouchGamepadZone::OnPointerUp(const PointerEventData& e) {
    TouchGamepad* pad = Pad();
    if (!pad) return;
    pad->ResetForViewportChange();
    if (_rotationPointer == e.pointerId) {
        UpdateRotation(e);
        ReleaseRotation();
        return;
    }
    if (_pointer != e.pointerId) return;
    const bool current = IsCurrent(_captureVersion);
    // The lift may lie beyond the last drag position, so the remaining step is sent before the
    // release.
    if ((mode == Mode::FreeLook || mode == Mode::PeelSwipe) && current) QueueLastMove(e);
    if (mode == Mode::PeelSwipe && current) {
        pad->QueuePeelSample(TouchGamepad::PeelPhase::End, {0, 0});
        // Passing false keeps ReleaseByMode from adding a Cancel sample after the End just queued.
        Release(false);
        return;
    }
    const bool discrete = mode == Mode::SecondaryTap || mode == Mode::Button;
    // Releasing now would undo the press before any input update had seen it. The pointer stays
    // set, so the zone remains pressed until Frame or the next press releases it.
    if (discrete && current && _pressInputUpdate == pad->DynamicInputUpdates()) {
        _waitingForInputUpdate = true;
        return;
    }
    Release(true);
}

void TouchGamepadZone::Frame() {
    if ((_pointer && !IsCurrent(_captureVersion)) || CanReleaseTap()) Release(true);
    if (_rotationPointer && !IsCurrent(_rotationVersion)) ReleaseRotation();
}

void TouchGamepadZone::Release(bool cancelling) {
    if (!_pointer) return;
    _pointer.reset();
    _waitingForInputUpdate = false;
    _stickValue = {0, 0};
    // The zone's own state is already cleared; a stale grab stops here, so it cannot overwrite
    // what was written since the reset.
    if (!IsCurrent(_captureVersion)) return;
    ReleaseByMode(*Pad(), cancelling);
    if (UsesAim(mode)) Pad()->ReleaseAim(*this);
}

// ToggleButton and toggled Attack are left out on purpose, as their latch must outlast the finger.
void TouchGamepadZone::ReleaseByMode(TouchGamepad& pad, bool cancelling) {
    if (mode == Mode::Button) pad.SetButton(button, false);
    if (mode == Mode::PeelSwipe && cancelling) pad.QueuePeelSample(TouchGamepad::PeelPhase::Cancel, {0, 0});
    if (mode == Mode::Attack && !_toggleAttack) pad.SetTrigger(true, false);
    if (mode == Mode::Rotate || mode == Mode::SecondaryTap) pad.SetTrigger(false, false);
    if (mode == Mode::Move) pad.SetStick(false, {0, 0});
}

void TouchGamepadZone::BeginRotation(const PointerEventData& e) {
    if (_rotationPointer) {
        if (IsCurrent(_rotationVersion)) return;
        ReleaseRotation();
    }
    if (!Pad()->TryClaimPeelRotation(e.pointerId)) return;
    MarkTouch(e);
    _rotationPointer = e.pointerId;
    _rotationVersion = Pad()->ResetVersion();
    // Sharing _start with the main grab works because a PeelSwipe grab does not use it and
    // RotateSwipe has no main grab.
    _lastRotationPosition = _start = e.position;
}

// Returns true when the event belonged to the current rotation finger, which tells OnDrag to stop
// there.
bool TouchGamepadZone::UpdateRotation(const PointerEventData& e) {
    if (_rotationPointer != e.pointerId || !IsCurrent(_rotationVersion)) return false;
    TouchGamepad& pad = *Pad();
    pad.QueuePeelRotation(e.pointerId, e.position - _lastRotationPosition);
    _lastRotationPosition = e.position;
    if (mode == Mode::RotateSwipe) {
        _stickValue = Deflection(e.position);
        pad.SetPeelRotationStick(e.pointerId, _stickValue);
    }
    return true;
}

void TouchGamepadZone::ReleaseRotation() {
    if (!_rotationPointer) return;
    if (IsCurrent(_rotationVersion)) Pad()->ReleasePeelRotation(*_rotationPointer);
    _rotationPointer.reset();
    _stickValue = {0, 0};
}

void TouchGamepadZone::Cancel() {
    ReleaseRotation();
    // Has to precede Release, which resets the pointer this test needs.
    if (mode == Mode::FreeLook && _pointer && Pad()) Pad()->ClearFreeLook();
    if (IsLatched()) {
        _latched = false;
        if (mode == Mode::ToggleButton) {
            Pad()->SetButton(button, false);
        } else {
            Pad()->SetTrigger(true, false);
        }
    }
    Release(true);
}
