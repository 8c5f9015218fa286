// Authored data only: a fixed-place series of steps, like a sentry's walk, with pauses between series.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class AmbientSpotEmitter : public Component {
public:
    std::vector<AssetRef<AudioClipContainer>> clips;
    std::string output = "Distant";
    Vec2 seriesInterval{20, 40};  ///< Seconds between series.
    Vec2 stepsPerSeries{6, 12};
    float stepGap = 0.6f;  ///< Seconds between steps.
    float pauseChance = 0.1f;
    float pauseDuration = 1.5f;  ///< Seconds.
    Vec2 volume{0.6f, 0.9f};
    Vec2 pitch{0.95f, 1.05f};
    float maxDistance = 40;  ///< Metres.
    AUTHORED(AmbientSpotEmitter, clips, output, seriesInterval, stepsPerSeries, stepGap, pauseChance, pauseDuration,
             volume, pitch, maxDistance)
};
