// Authored data only: music moments by key, crossfaded, with a silence after each and an optional
// moment played now and then by itself.
#pragma once

#include "engine/audio/audio_clip_container.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class MusicMomentDirector : public Component {
public:
    struct Moment {
        std::string key;
        std::vector<AssetRef<AudioClipContainer>> clips;  ///< In queue order.
        float volume = 1;
        float cooldownSeconds = 0;
        bool loop = false;
        float startTimeSeconds = 0;
        std::string mixerGroup;
        RECORD(Moment, key, clips, volume, cooldownSeconds, loop, startTimeSeconds, mixerGroup)
    };

    std::string musicMixerGroup = "Music";
    float crossfadeSeconds = 2;
    float minSilenceAfterMomentSeconds = 10;
    bool autoPlay = false;
    std::string autoPlayKey;
    float autoPlayMinIntervalSeconds = 120, autoPlayMaxIntervalSeconds = 300;
    std::vector<Moment> moments;
    AUTHORED(MusicMomentDirector, musicMixerGroup, crossfadeSeconds, minSilenceAfterMomentSeconds, autoPlay,
             autoPlayKey, autoPlayMinIntervalSeconds, autoPlayMaxIntervalSeconds, moments)
};
