// Layered ambience beds that loop for the whole scene from random points of their clips and drift
// slowly in level, fading as a whole towards the level the zone ambience sets.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class AudioSource;

class AmbientSoundPlayer : public Component {
public:
    struct Layer {
        AssetRef<AudioClipContainer> clip;
        float driftDb = 2.5f;    ///< Decibels of slow attenuation at the quiet end of a cycle; 0 for none.
        float driftPeriod = 37;  ///< Seconds of one drift cycle; primes that differ keep layers apart.
        RECORD(Layer, clip, driftDb, driftPeriod)

        Ref<AudioSource> source;
        float phase = 0;  ///< Radians into the drift cycle.
    };

    std::vector<Layer> layers;
    float fadeInSeconds = 2;     ///< Seconds from silence to full level; 0 is instant.
    std::string outputOverride;  ///< A mixer group for every layer in place of its container's.
    AUTHORED(AmbientSoundPlayer, layers, fadeInSeconds, outputOverride)

    /// The level to fade towards, clamped into 0 to 1.
    void SetLevel(float level);
    void FadeIn() { SetLevel(1); }
    void FadeOut() { SetLevel(0); }
    float Level() const { return _level; }

private:
    void Wake() override;
    void Frame() override;
    void StartLayer(Layer& layer);
    /// The layer's drift in decibels at game time `now`: between -driftDb and 0.
    static float Drift(const Layer& layer, double now);

    float _level = 0, _targetLevel = 1;
};
