// Authored data only: the sounds of picking potatoes up and dropping them, with scatter and a duck that
// deepens with rapid plays.
#pragma once

#include "engine/scene/component.h"
#include "presentation/sound/data_only/audio_clip_holder.h"

class PotatoHandlingAudio : public Component {
public:
    struct Set {
        AssetRef<AudioClipHolder> holder;
        float maxDuration = 0.6f;  ///< Seconds.
        float pitchJitter = 0.06f;
        float volumeJitter = 0.15f;
        float minInterval = 0.05f;  ///< Seconds.
        float duckPerPlay = 0.1f;
        float duckFloor = 0.4f;
        float duckRecoveryPerSecond = 0.8f;
        RECORD(Set, holder, maxDuration, pitchJitter, volumeJitter, minInterval, duckPerPlay, duckFloor,
               duckRecoveryPerSecond)
    };

    Set pickUp, drop;
    AUTHORED(PotatoHandlingAudio, pickUp, drop)
};
