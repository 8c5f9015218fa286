// The authored ladder of one upgrade, and the file of ladders that the upgrade manager reads.
#pragma once

#include "engine/scene/authored.h"
#include "potatoes/economy/upgrade_id.h"

#include <cstdint>
#include <string>
#include <vector>

/// One rung of a ladder: index 0 is the base level, index k is level k.
struct UpgradeLevel {
    int64_t cost = 0;  ///< Hundredths to reach this level; ignored on the base level.
    float value = 0;   ///< What the upgrade is worth while at this level; its unit is the upgrade's own.
    UpgradeId requiresUpgrade = UpgradeId::AutoRotate;
    int32_t requiresLevel = 0;  ///< Level of `requiresUpgrade` this rung needs; 0 needs nothing.
    RECORD(UpgradeLevel, cost, value, requiresUpgrade, requiresLevel)
};

struct UpgradeDefinition {
    UpgradeId id = UpgradeId::AutoRotate;
    std::string displayName;    ///< Shown when the text tables have no "upgrade.<id>.name".
    std::string effectSummary;  ///< Shown when they have no "upgrade.<id>.summary".
    /// Level 1 costs the balance rounded down to tens of hundredths, at most `firstLevelPriceCap`: a first
    /// purchase that every player can make, free below ten hundredths.
    bool firstLevelPricedByBalance = false;
    int64_t firstLevelPriceCap = 0;
    UpgradeId requiresUpgrade = UpgradeId::AutoRotate;
    int32_t requiresLevel = 0;  ///< Level of `requiresUpgrade` the whole ladder needs; 0 needs nothing.
    std::vector<UpgradeLevel> levels;
    std::string icon;  ///< Sprite shown beside the market's row; empty for none.
    RECORD(UpgradeDefinition, id, displayName, effectSummary, firstLevelPricedByBalance, firstLevelPriceCap,
           requiresUpgrade, requiresLevel, levels, icon)

    /// The highest level; -1 without a ladder.
    int32_t MaxLevel() const { return static_cast<int32_t>(levels.size()) - 1; }
};

/// A content file of ladders (content/tuning/upgrades.json). A later ladder of an identifier replaces an
/// earlier one.
struct UpgradeCatalog {
    std::vector<UpgradeDefinition> definitions;
    RECORD(UpgradeCatalog, definitions)
};

/// The saved form of one level.
struct UpgradeLevelRecord {
    UpgradeId id = UpgradeId::AutoRotate;
    int32_t level = 0;
    friend bool operator==(const UpgradeLevelRecord&, const UpgradeLevelRecord&) = default;
};
