/*
 * Decides once a frame whether a loaded shift is waiting, ready or failed. Step finds the player,
 * reads the warm-up, prepares the entry, renews the deadline and then settles the body, in that
 * order, because each later stage relies on flags set by the earlier ones.
 */
#include "frame/shift_readiness_gate.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/player/player.h"
#include "frame/player/player_move.h"
#include "frame/shift_readiness.h"

#include <algorithm>
#include <exception>

namespace {
template <typename Interface>
Component* FindImplementer() {
    // The cast from interface to component lets the gate hold a Ref, which shows when the object
    // is gone; a null find stays null.
    return dynamic_cast<Component*>(World::Current().Find<Interface>());
}
}  // namespace

ShiftReadinessGate::ShiftReadinessGate(double realNow) : _deadline(realNow + DeadlineSeconds) {
    _warmUp = FindImplementer<ICarveWarmUp>();
    _hadWarmUp = static_cast<bool>(_warmUp);
}

bool ShiftReadinessGate::PlayerFound() const { return static_cast<bool>(_player); }

const ICarveWarmUp* ShiftReadinessGate::WarmUp() const { return dynamic_cast<const ICarveWarmUp*>(_warmUp.Get()); }

int32_t ShiftReadinessGate::WarmTotal() const {
    const ICarveWarmUp* warmUp = WarmUp();
    return warmUp ? warmUp->MobileCarveTotal() : 0;
}

ShiftReadinessGate::Outcome ShiftReadinessGate::Step(float deltaTime, double realNow) {
    if (!_player) _player = World::Current().Find<Player>();
    const ICarveWarmUp* warmUp = WarmUp();
    // A warm-up that was there and is gone cannot finish; one that never was has nothing to wait for.
    _carve = warmUp ? warmUp->IsMobileCarveReady() : !_hadWarmUp;
    // Asked again each frame until the entry reports ready or failed, then never again.
    if (_carve && _player && !_saveReady && !_saveFailed) PrepareEntry();
    TrackWarmUp(realNow);
    Settle(deltaTime);
    // Tested before readiness, so a failure wins even in a step that also completes the settled
    // frames.
    if (_saveFailed || (warmUp && warmUp->MobileCarveFailed()) || (_hadWarmUp && !warmUp) || realNow >= _deadline)
        return Outcome::Failed;
    return _settledFrames >= SettledFramesNeeded ? Outcome::Ready : Outcome::Waiting;
}

void ShiftReadinessGate::PrepareEntry() {
    IShiftEntry* entry = World::Current().Find<IShiftEntry>();
    // A scene without a save manager has no entry to prepare: the shift starts as the scene stands.
    if (!entry) {
        _saveReady = true;
        return;
    }
    try {
        const ShiftEntryState state = entry->PrepareMobileEntry(*_player, WarmUp());
        _saveReady = state.ready;
        _saveFailed = state.failed;
    } catch (const std::exception& failure) {
        Log::Error("[Shift loading] Preparing the shift entry failed: {}", failure.what());
        // An exception counts as a failed save, so the next check in Step ends the wait.
        _saveFailed = true;
    }
}

void ShiftReadinessGate::TrackWarmUp(double realNow) {
    const ICarveWarmUp* warmUp = WarmUp();
    const int32_t progress = warmUp ? warmUp->MobileCarveProgress() : 0;
    // The last progress starts at -1, so the first step counts as a change even at 0. A change at
    // 12 s moves the deadline to 72 s.
    _warmChanged = progress != _lastWarmProgress;
    if (!_warmChanged) return;
    _lastWarmProgress = progress;
    _deadline = realNow + DeadlineSeconds;
}

void ShiftReadinessGate::Settle(float deltaTime) {
    _input = _grounded = false;
    // Starts from 0, so one missed frame breaks the run: settled, missed, settled, settled counts
    // 1, 0, 1, 2.
    int32_t settled = 0;
    if (_player && _player->CanSettleForMobileEntry()) {
        _input = TouchControlOverlay::IsMovementReady(_player.Get());
        // The body is settled only after controls, carve and save are ready; a 0.2 s frame is cut
        // to 0.05 s.
        if (_input && _carve && _saveReady &&
            _player->Move().SettleForMobileEntry(std::min(deltaTime, MaximumSettleStep))) {
            _grounded = true;
            settled = _settledFrames + 1;
        }
    }
    _settledFrames = settled;
}
