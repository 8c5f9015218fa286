// The kinds that the declared sound family sorts by.
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>

/// What a collider is made of, for the sound it makes when struck.
enum class SurfaceType : uint8_t {
    Default = 0,
    Wood = 1,
    Metal = 2,
    Stone = 3,
    Glass = 4,
    Water = 5,
    Potato = 10,
    Bucket = 11
};
ENUM_NAMES(SurfaceType, Default, Wood, Metal, Stone, Glass, Water, Potato, Bucket)

/// Which announcement of the camp's loudspeaker gives way to which.
enum class LoudspeakerPriority : uint8_t { Tutorial = 0, Broadcast = 1, Enforcement = 2 };
ENUM_NAMES(LoudspeakerPriority, Tutorial, Broadcast, Enforcement)
