// Authored data only: a set of sound containers found by key.
#pragma once

#include "engine/audio/audio_clip_container.h"

#include <vector>

class AudioClipHolder {
public:
    std::vector<AssetRef<AudioClipContainer>> containers;
    RECORD(AudioClipHolder, containers)

    const std::vector<AssetRef<AudioClipContainer>>& Containers() const { return containers; }
};
