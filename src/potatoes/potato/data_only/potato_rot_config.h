// The odds and shape of rot pockets in potatoes: an authored asset that nothing plants from yet.
#pragma once

#include "engine/scene/authored.h"

#include <cstdint>

struct PotatoRotConfig {
    float randomChance = 0;                    ///< Chance, 0 to 1, that a fresh potato is rotten when first handled.
    int32_t minPeeledBeforeRandom = 0;         ///< No random rot before this many potatoes were peeled.
    int32_t minPockets = 0, maxPockets = 0;    ///< A rotten potato's pockets, inclusive.
    float minDepth = 0, maxDepth = 0;          ///< Metres below the skin (about 2 mm thick).
    float minFootprint = 0, maxFootprint = 0;  ///< Metres: the radius of the spot on the skin.
    float cleanThreshold = 0;  ///< Rotten flesh left, 0 to 1 of the first amount, at which the potato is clean.
    RECORD(PotatoRotConfig, randomChance, minPeeledBeforeRandom, minPockets, maxPockets, minDepth, maxDepth,
           minFootprint, maxFootprint, cleanThreshold)
};

/// Plants rot pockets into a potato body.
namespace PotatoRotPlanter {
inline constexpr int32_t AttemptsPerPocket = 10;
}
