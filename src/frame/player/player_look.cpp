/*
 * Turns look input into a yaw on the body and a pitch on the camera pivot. `_yaw` and `_pitch`
 * hold the target, `_shownYaw` and `_shownPitch` what is on screen; Tick eases the second pair
 * toward the first, while SetRotation and ApplyRotation make them equal at once. ApplyShown writes
 * the shown pair to the transforms.
 */
#include "frame/player/player_look.h"

#include "engine/core/time.h"
#include "frame/input/host_cursor.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/input/touch_gamepad.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/player.h"

#include <cmath>

// fmod keeps the sign, so one correction is enough: 190 becomes -170, and -190 becomes 170.
float PlayerLook::Normalize180(float angle) {
    const float r = std::fmod(angle, 360.0f);
    if (r > 180) return r - 360;
    if (r < -180) return r + 360;
    return r;
}

float PlayerLook::ClampPitch(float pitch) const {
    if (pitch < bottomClamp) return bottomClamp;
    return pitch > topClamp ? topClamp : pitch;
}

void PlayerLook::ApplyShown() {
    if (Transform* body = _yawTransform.Get()) body->SetRotation(Math::Euler(0, _shownYaw));
    if (Transform* pivot = cameraPivot.Get()) pivot->SetLocalRotation(Math::Euler(_shownPitch, 0));
}

void PlayerLook::Resolve(Player& player) {
    _player = &player;
    _yawTransform = &player.Owner();
    _pitch = _shownPitch = 0;
    _yaw = _shownYaw = player.Owner().EulerAngles().y;
    ApplyShown();
    if (lockCursorOnStart) SetCursorLocked(true);
}

void PlayerLook::Tick(float deltaTime) {
    // The touch layer's free look is in degrees already: only the look action takes `rotationSpeed`.
    const Vec2 look = (_player ? _player->Input().Look() : Vec2(0)) * rotationSpeed + TakeFreeLook();
    const float dx = look.x, dy = look.y;
    _pitch = ClampPitch(_pitch - dy);
    _yaw = Normalize180(_yaw + dx);
    if (_smoothing <= 0) {
        _shownPitch = _pitch;
        _shownYaw = _yaw;
    } else {
        // The exponential makes the easing independent of the frame rate: with a smoothing of 0.1
        // s, 0.1 s closes about 63% of the gap, in one frame or in several.
        const float t = Math::Clamp01(1 - std::exp(-deltaTime / _smoothing));
        float d = _yaw - _shownYaw;
        // Wraps the gap to take the shorter way round: from 170 to -170 the raw -340 becomes 20,
        // not a near full turn back.
        d = Math::Clamp(d - 360 * std::floor(d / 360), 0, 360);
        if (d > 180) d -= 360;
        _shownYaw = Normalize180(_shownYaw + t * d);
        _shownPitch += t * (_pitch - _shownPitch);
    }
    ApplyShown();
}

Vec2 PlayerLook::TakeFreeLook() const {
    TouchGamepad* pad = TouchGamepad::Active();
    if (!pad || !_player) return {0, 0};
    // Taken before the usability test, so a drag made while a panel is open is discarded.
    const Vec2 taken = pad->TakeFreeLook();
    UIManager* panels = UIManager::Instance();
    const bool usable = Time::Scale() > 0 && !ModalPanels::AnyOpen() && !(panels && panels->IsAnyOpen()) &&
                        !UIFocus::AnyOpen() && !TouchShiftLink::Current().IsPeeling();
    if (!usable) return {0, 0};
    const PlayerInputReader& input = _player->Input();
    // The root softens the mouse setting: 0.25 gives a factor of 1, and 1 gives 2.
    const float k = std::sqrt(4 * input.mouseSensitivity);
    return {taken.x * k, k * (input.invertY ? -taken.y : taken.y)};
}

void PlayerLook::SetRotation(float yaw, float pitch) {
    _pitch = _shownPitch = ClampPitch(pitch);
    _yaw = _shownYaw = Normalize180(yaw);
    ApplyShown();
}

// Target and shown yaw shift together, so easing in progress keeps its remaining gap.
void PlayerLook::AddYaw(float degrees) {
    _yaw = Normalize180(_yaw + degrees);
    _shownYaw = Normalize180(_shownYaw + degrees);
    ApplyShown();
}

// For when other code has turned the body: without re-reading its yaw, the next ApplyShown would
// turn it back. Pitch snaps to its target.
void PlayerLook::SyncFromTransform() {
    if (Transform* body = _yawTransform.Get()) _yaw = _shownYaw = Normalize180(body->EulerAngles().y);
    _shownPitch = _pitch;
    ApplyShown();
}

void PlayerLook::ApplyRotation() {
    _shownPitch = _pitch;
    _shownYaw = _yaw;
    ApplyShown();
}

void PlayerLook::SetCursorLocked(bool isLocked) {
    s_cursorLocked = isLocked;
    HostCursor::Apply(isLocked);
}

// The wish stays in `s_cursorLocked`, so it can be applied again after a focus or input scheme
// change.
void PlayerLook::HookSchemeChanges() {
    HostCursor::HookFocus([] { SetCursorLocked(s_cursorLocked); });
    s_schemeChanges =
        InputSchemeTracker::OnSchemeChanged().Subscribe([](const std::string&) { SetCursorLocked(s_cursorLocked); });
}
