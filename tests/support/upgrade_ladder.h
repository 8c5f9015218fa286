// An upgrade's ladder written as its costs, for the tests of prices, purchases and pages.
#pragma once

#include "potatoes/economy/upgrade_definition.h"

#include <cstdint>
#include <vector>

/// A ladder of `id` with a level for each cost, none of them needing another upgrade; level n is worth n + 1.
inline UpgradeDefinition Ladder(UpgradeId id, const std::vector<int64_t>& costs) {
    UpgradeDefinition definition;
    definition.id = id;
    float value = 1;
    for (const int64_t cost : costs) definition.levels.push_back({cost, value++, UpgradeId::AutoRotate, 0});
    return definition;
}
