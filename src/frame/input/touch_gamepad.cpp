/*
 * Collects what the touch zones report and passes it on in two ways. Buttons, sticks and triggers
 * gather in one gamepad state, which is queued to a virtual device before a dynamic input update
 * if it changed. Look, peel rotation and blade samples skip the device and wait here until a
 * reader takes them. Aim and peel rotation each have one owner at a time, and a change of screen
 * size or safe area resets all of this.
 */
#include "frame/input/touch_gamepad.h"

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/engine.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/touch/touch_gamepad_zone.h"

#include <algorithm>

namespace {
constexpr float FreeLookDegreesPerWidth = 240;
constexpr float PeelRotationDegreesPerHeight = 180;
constexpr float PeelStickDegreesPerSecond = 180;
}  // namespace

// Compares the stored input system with the current engine's before using the pointer, which may
// outlive the engine it came from.
Gamepad* TouchGamepad::Device() const {
    if (!_device || !_input || !Engine::Exists() || &Engine::Current().Input() != _input) return nullptr;
    return dynamic_cast<Gamepad*>(_input->FindDevice(_device));
}

void TouchGamepad::SetButton(int button, bool pressed) {
    if (button < 0 || button >= int(_buttonOwners.size())) return;
    // Counts holders, because zones can share a button, as Crouch and Exit share East. With two
    // holders the first release leaves 1 and the bit stays set; a release without a press stops at
    // 0.
    const int count = _buttonOwners[size_t(button)] + (pressed ? 1 : -1);
    _buttonOwners[size_t(button)] = std::max(count, 0);
    const uint32_t bit = 1u << unsigned(button);
    _state.buttons = count > 0 ? (_state.buttons | bit) : (_state.buttons & ~bit);
    _stateDirty = true;
}

void TouchGamepad::SetStick(bool look, Vec2 value) {
    (look ? _state.rightStick : _state.leftStick) = value;
    _stateDirty = true;
}

void TouchGamepad::SetTrigger(bool attack, bool pressed) { SetTriggerValue(attack, pressed ? 1.0f : 0.0f); }

void TouchGamepad::SetTriggerValue(bool attack, float value) {
    (attack ? _state.rightTrigger : _state.leftTrigger) = value;
    _stateDirty = true;
}

bool TouchGamepad::TryClaimAim(TouchGamepadZone& zone) {
    if (_aimOwner) return false;
    _aimOwner = &zone;
    return true;
}

void TouchGamepad::ReleaseAim(const TouchGamepadZone& zone) {
    // A zone that does not own the aim must not centre the stick under the one that does.
    if (_aimOwner.Get() != &zone) return;
    _aimOwner.Reset();
    SetStick(true, {0, 0});
}

void TouchGamepad::QueueFreeLook(Vec2 pixels) {
    // A swipe over the full safe width turns 240 degrees, so 100 pixels of 1200 give 20. The lower
    // bound of 1 avoids dividing by zero.
    _freeLookDegrees += pixels * FreeLookDegreesPerWidth / std::max(UiScreen::SafeArea().width, 1.0f);
}

Vec2 TouchGamepad::TakeFreeLook() {
    // Resets first, so degrees measured against the old screen are dropped and not returned.
    ResetForViewportChange();
    return std::exchange(_freeLookDegrees, Vec2(0));
}

bool TouchGamepad::TryClaimPeelRotation(int64_t pointerId) {
    if (_peelRotationPointer) return false;
    _peelRotationPointer = pointerId;
    return true;
}

void TouchGamepad::QueuePeelRotation(int64_t pointerId, Vec2 pixels) {
    // An empty owner also differs from every id, so movement without a claim is ignored.
    if (_peelRotationPointer != pointerId) return;
    _peelRotationDegrees += pixels * PeelRotationDegreesPerHeight / std::max(UiScreen::SafeArea().height, 1.0f);
}

void TouchGamepad::SetPeelRotationStick(int64_t pointerId, Vec2 stick) {
    if (_peelRotationPointer == pointerId) _peelRotationStick = stick;
}

void TouchGamepad::ReleasePeelRotation(int64_t pointerId) {
    if (_peelRotationPointer != pointerId) return;
    _peelRotationPointer.reset();
    // Only the stick stops; degrees already swiped stay for the next TakePeelRotation.
    _peelRotationStick = {0, 0};
}

Vec2 TouchGamepad::TakePeelRotation() {
    ResetForViewportChange();
    // Swiped degrees are used up, but the stick is a rate: held fully over for 1/60 second it adds
    // 3 degrees. A second call in one frame would add that again.
    const Vec2 result = _peelRotationDegrees + _peelRotationStick * Time::Delta() * PeelStickDegreesPerSecond;
    _peelRotationDegrees = {0, 0};
    return result;
}

void TouchGamepad::DropStalePeelSamples() {
    // Samples last queued in frame 10 can be read in frames 10 and 11 and are dropped in frame 12.
    if (Time::FrameCount() - _peelSampleFrame > 1) _peelSamples.clear();
}

void TouchGamepad::QueuePeelSample(PeelPhase phase, Vec2 screenPoint) {
    // Must run before the new stamp, which would otherwise make old samples look fresh.
    DropStalePeelSamples();
    _peelSampleFrame = Time::FrameCount();
    _peelSamples.push_back({phase, screenPoint});
}

bool TouchGamepad::TryReadPeelSample(PeelSample& sample) {
    DropStalePeelSamples();
    if (_peelSamples.empty()) return false;
    sample = _peelSamples.front();
    _peelSamples.pop_front();
    return true;
}

void TouchGamepad::MarkTouchInput() { _touchInputFrame = Time::FrameCount(); }

// Drops the claims too, so a finger still down must claim peel rotation again before its movement
// counts.
void TouchGamepad::ResetInput() {
    ++_resetVersion;
    _peelSamples.clear();
    _freeLookDegrees = _peelRotationDegrees = _peelRotationStick = {0, 0};
    _aimOwner.Reset();
    _state = {};
    _buttonOwners.fill(0);
    _peelRotationPointer.reset();
    _stateDirty = true;
}

void TouchGamepad::ResetForViewportChange() {
    const IVec2 screen = UiScreen::Size();
    const UiRect safeArea = UiScreen::SafeArea();
    // `seen` starts the comparison, so the first call stores the viewport and resets as well.
    if (_viewport.seen && _viewport.screen == screen && _viewport.safeArea == safeArea) return;
    _viewport = {screen, safeArea, true};
    ResetInput();
}

void TouchGamepad::Enabled() {
    _input = Engine::Exists() ? &Engine::Current().Input() : nullptr;
    if (!_input) return;
    _device = _input->AddGamepad(std::string(DeviceName)).Id();
    s_active = this;
    _hooks.Add(_input->OnBeforeUpdate.Subscribe([this](InputUpdateKind kind) {
        if (kind == InputUpdateKind::Dynamic) FlushDynamicState();
    }));
    _hooks.Add(_input->OnAfterUpdate.Subscribe([this](InputUpdateKind kind) {
        if (kind == InputUpdateKind::Dynamic) ++_dynamicInputUpdates;
    }));
    if (Application* application = Application::Current()) {
        _hooks.Add(application->FocusChanged().Subscribe([this](bool focused) {
            if (!focused) ApplicationSuspended();
        }));
        _hooks.Add(application->Paused().Subscribe([this](bool paused) {
            if (paused) ApplicationSuspended();
        }));
    }
    // Makes the first flush send a state to the new device even if nothing was touched.
    _stateDirty = true;
}

void TouchGamepad::Disabled() {
    ResetInput();
    _hooks.Clear();
    if (s_active == this) s_active = nullptr;
    if (IsActive()) _input->RemoveDevice(_device);
    // Cleared after the removal, which needs the id; from here Device returns null.
    _device = 0;
}

void TouchGamepad::FlushDynamicState() {
    Gamepad* device = Device();
    if (!device) return;
    // Comes before the dirty check because a reset marks the state dirty, so the neutral state
    // goes out in this same flush.
    ResetForViewportChange();
    if (!_stateDirty) return;
    _stateDirty = false;
    _input->Queue(device->Id(), Gamepad::StateEvent(_state));
}
