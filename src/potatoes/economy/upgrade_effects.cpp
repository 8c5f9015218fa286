/*
 * Turns an upgrade's value or level into a bounded whole number, without keeping any state.
 */
#include "potatoes/economy/upgrade_effects.h"

#include "engine/core/math.h"

#include <algorithm>
#include <limits>

int32_t CarryLimit(float capacityValue) {
    const float rounded = Math::RoundHalfEven(capacityValue);
    // The negated test also sends NaN to 0.
    if (!(rounded > 0)) return 0;
    // As a float the limit becomes 2^31, so every value too large for the cast below stops here.
    if (rounded >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

int32_t KnifeTier(int32_t level, bool unlockedByDefault, int32_t tierCount) {
    if (tierCount <= 0) return -1;
    const int64_t tier = int64_t{level} - (unlockedByDefault ? 0 : 1);
    return static_cast<int32_t>(std::clamp<int64_t>(tier, 0, tierCount - 1));
}
