// Authored data only: a pool of placed one-shot sources with a cap of plays a frame.
#pragma once

#include "engine/scene/authored.h"

#include <string>

struct SoundManager3D {
    int initialPoolSize = 8;
    std::string mixerGroup;
    int maxOneShotsPerFrame = 4;
    RECORD(SoundManager3D, initialPoolSize, mixerGroup, maxOneShotsPerFrame)
};
