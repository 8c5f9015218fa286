// The loading cover's test of whether a shift is playable, taken once a frame: the carve warm-up is done,
// the shift entry is prepared, the movement controls are live and the player's body has settled on the
// ground for two frames in a row. It fails when the entry cannot be prepared, the warm-up fails, or a
// minute of real time passes without a step of the warm-up.
#pragma once

#include "engine/scene/object.h"

#include <cstdint>

class Component;
class ICarveWarmUp;
class Player;

class ShiftReadinessGate {
public:
    static constexpr double DeadlineSeconds = 60;  ///< Real seconds without a warm-up step.
    static constexpr float MaximumSettleStep = 0.05f;
    static constexpr int32_t SettledFramesNeeded = 2;

    enum class Outcome : uint8_t { Waiting, Ready, Failed };

    /// Finds the scene's carve warm-up; the deadline runs from `realNow`.
    explicit ShiftReadinessGate(double realNow);

    /// One frame: `deltaTime` is the scaled frame time, `realNow` the real clock in seconds.
    Outcome Step(float deltaTime, double realNow);

    bool PlayerFound() const;
    bool InputReady() const { return _input; }
    bool SaveReady() const { return _saveReady; }
    bool SaveFailed() const { return _saveFailed; }
    bool CarveReady() const { return _carve; }
    bool Grounded() const { return _grounded; }
    int32_t WarmProgress() const { return _lastWarmProgress; }
    /// The warm-up's total; 0 without a warm-up.
    int32_t WarmTotal() const;
    /// The warm-up took a step in the last `Step`.
    bool WarmProgressChanged() const { return _warmChanged; }

private:
    const ICarveWarmUp* WarmUp() const;
    void PrepareEntry();
    void TrackWarmUp(double realNow);
    void Settle(float deltaTime);

    Ref<Component> _warmUp;  ///< The component that is the scene's `ICarveWarmUp`.
    bool _hadWarmUp = false;
    Ref<Player> _player;
    bool _saveReady = false, _saveFailed = false;
    bool _carve = false, _input = false, _grounded = false;
    bool _warmChanged = false;
    int32_t _lastWarmProgress = -1;
    int32_t _settledFrames = 0;
    double _deadline = 0;
};
