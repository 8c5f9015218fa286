// The player's steps and landings: a step sounds each time the body has covered a stride on the
// ground, longer when sprinting; on snow the snow sounds replace the normal ones.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "frame/player/random_audio_clip_handler.h"

#include <string>

class Player;

enum class FootstepSound : uint8_t { Step, Land, SnowStep, SnowLand };

class PlayerFootsteps : public Component {
public:
    float strideLength = 2.2f;  ///< Metres between two steps when walking.
    float sprintStrideLength = 2.8f;
    float groundStrideExponent = 0.7f;  ///< 0: a fixed stride; 1: the same step rate at any speed.
    float sprintVolumeScale = 1.25f;
    RandomAudioClipHandler stepClips, landClips, snowStepClips, snowLandClips;
    std::string snowLayerKeyword = "Snow";  ///< A ground surface whose name holds this is snow.
    float groundProbe = 0.6f;               ///< Metres probed below the feet.
    AUTHORED(PlayerFootsteps, strideLength, sprintStrideLength, groundStrideExponent, sprintVolumeScale, stepClips,
             landClips, snowStepClips, snowLandClips, snowLayerKeyword, groundProbe)

    bool AllSnow() const { return _allSnow; }
    void SetAllSnow(bool allSnow) { _allSnow = allSnow; }
    bool Muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    void Resolve(Player& player);
    void Tick(float deltaTime);
    /// Steps for a walk that moves the body without the mover; `stride` 0 or less takes `strideLength`.
    void AccumulateScripted(float horizontalDistance, float stride);
    /// Whether the ground below is snow.
    bool OnSnow() const;

    /// Raised after a sound started, with its volume factor.
    Event<FootstepSound, float> OnPlayed;

private:
    void Play(FootstepSound sound, RandomAudioClipHandler& clips, float volumeScale);
    void Land();
    void Step();

    Player* _player = nullptr;
    Vec3 _lastPosition{0};
    float _distanceAccumulated = 0;
    bool _wasGrounded = true;
    bool _allSnow = false;
    bool _muted = false;
};
