// Authored data only: the radio's tracks, played in random order with an opening track and per-track trims.
#pragma once

#include "engine/audio/audio_clip_container.h"

#include <vector>

struct RadioPlaylist {
    std::vector<AssetRef<AudioClipContainer>> tracks;
    AssetRef<AudioClipContainer> opening;
    std::vector<float> trackGainDb;  ///< Decibels, one a track.
    RECORD(RadioPlaylist, tracks, opening, trackGainDb)
};
