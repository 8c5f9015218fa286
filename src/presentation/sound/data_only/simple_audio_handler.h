// Authored data only: one source for one container, for plays, shifting pitch and loops.
#pragma once

#include "engine/audio/audio_clip_container.h"

struct SimpleAudioHandler {
    AssetRef<AudioClipContainer> clip;
    float volumeScale = 1;
    float pitchScale = 1;
    float maxDistance = 20;  ///< Metres.
    RECORD(SimpleAudioHandler, clip, volumeScale, pitchScale, maxDistance)
};
