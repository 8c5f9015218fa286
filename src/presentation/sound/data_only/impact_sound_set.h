// Authored data only: variations of an impact, their level by intensity, a pitch range and a cooldown.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/core/math.h"
#include "engine/scene/curve.h"

#include <vector>

struct ImpactSoundSet {
    std::vector<AssetRef<AudioClipContainer>> clips;  ///< Three to eight.
    Curve volumeByIntensity;                          ///< Intensity 0 to 1 to a linear volume.
    Vec2 pitchRange{0.95f, 1.05f};
    float minIntensity = 0.05f;
    float cooldown = 0.05f;  ///< Seconds.
    RECORD(ImpactSoundSet, clips, volumeByIntensity, pitchRange, minIntensity, cooldown)
};
