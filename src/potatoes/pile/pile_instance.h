// One pile potato as a value: what moves between the pile store, the activator and the save.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

struct PileInstance {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
    float frost = 0;  ///< -1 to 1: positive is frost, negative is char.
    int32_t variant = 0;
    int32_t bakedIndexPlusOne = 0;  ///< 0 for a potato put back during play, else its baked record + 1.

    bool IsBaked() const { return bakedIndexPlusOne > 0; }
    int32_t BakedIndex() const { return bakedIndexPlusOne - 1; }
    friend bool operator==(const PileInstance&, const PileInstance&) = default;
};
