/*
 * Wires the five parts on waking, then ticks them each frame while the controls are on. `_wired`
 * is set only when all parts are present, and it guards the code that uses them without a null
 * check. Settings reach the parts once on waking and again each time the feed raises its event.
 */
#include "frame/player/player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "frame/input/host_cursor.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/interactor.h"
#include "frame/player/player_footsteps.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "frame/shift_loading_overlay.h"

namespace {
bool Running(const Component* part) { return part && part->IsActiveAndEnabled(); }
}  // namespace

PlayerInputReader& Player::Input() const { return *input; }
PlayerLook& Player::Look() const { return *look; }
PlayerMove& Player::Move() const { return *move; }
Interactor& Player::GetInteractor() const { return *interactor; }
PlayerFootsteps& Player::Footsteps() const { return *footsteps; }

bool Player::ControlsEnabled() const { return _controlsEnabled && !ShiftLoadingOverlay::BlocksGameplay; }

bool Player::HasParts() const { return input && look && move && interactor && footsteps; }

void Player::Wake() {
    if (!HasParts()) {
        Log::Error("Player '{}' lacks one of its input, look, move, interactor and footsteps; it stays still.", Name());
        return;
    }
    input->Resolve();
    look->Resolve(*this);
    move->Resolve(*this);
    interactor->Resolve(*this);
    footsteps->Resolve(*this);
    _wired = true;
    if (!PlayerSettingsFeed::Current()) return;
    ApplySettings(*PlayerSettingsFeed::Current());
    // The callback captures `this`, so the subscription is kept in a member and reset in
    // Destroyed.
    _settingsApplied = PlayerSettingsFeed::Applied().Subscribe([this](const PlayerSettings& s) { ApplySettings(s); });
}

void Player::Frame() {
    if (!_wired || !ControlsEnabled()) return;
    const float dt = Time::Delta();
    // The order counts: the interactor casts its ray from the camera after look and move have
    // ticked, and the footsteps read the mover's state and the position of this frame.
    look->Tick(dt);
    move->Tick(dt);
    interactor->Tick(dt);
    footsteps->Tick(dt);
}

// Not gated by `_wired` or the controls, so the cursor follows its wish in menus too.
void Player::LateFrame() { HostCursor::Follow(PlayerLook::CursorLocked()); }

void Player::Destroyed() {
    _settingsApplied.Reset();
    HostCursor::Release();
}

void Player::SetControlsEnabled(bool isEnabled, bool updateCursor) {
    // Comes before the early return, so a call that leaves the switch unchanged can still set the
    // cursor.
    if (updateCursor) PlayerLook::SetCursorLocked(isEnabled);
    if (isEnabled == _controlsEnabled) return;
    _controlsEnabled = isEnabled;
    // Before wiring only the switch is stored, since the parts may be null.
    if (!_wired) return;
    if (!isEnabled) {
        move->ResetVelocity();
        interactor->ClearFocus();
        return;
    }
    // Otherwise the press that closed a menu could also trigger a verb in the same frame.
    interactor->SuppressInputThisFrame();
    input->IgnoreCrouchUntilReleased();
}

bool Player::CanSettleForMobileEntry() const {
    return _controlsEnabled && IsActiveAndEnabled() && Running(input.Get()) &&
           (playerCamera && playerCamera->ActiveInHierarchy()) && Running(move.Get()) && Running(interactor.Get());
}

void Player::ApplySettings(const PlayerSettings& settings) {
    // Each part is tested because this public method can be called on a player that was never
    // wired.
    if (input) {
        input->mouseSensitivity = settings.mouseSensitivity;
        input->gamepadLookSpeed = settings.gamepadSensitivity;
        input->invertY = settings.invertY;
    }
    if (look) look->SetSmoothing(settings.cameraSmoothing);
    if (auto* camera = playerCamera ? playerCamera->GetComponent<::Camera>() : nullptr)
        camera->fieldOfView = settings.fieldOfView;
}
