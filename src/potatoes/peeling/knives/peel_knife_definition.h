// A knife family: its tiers, weakest first, and the upgrade that unlocks it and moves it up a tier.
// Families are assets ("tuning/knives/kitchen_knife.json").
#pragma once

#include "potatoes/economy/upgrade_id.h"
#include "potatoes/peeling/knives/peel_tool_definition.h"

#include <vector>

struct PeelKnifeDefinition {
    std::string displayName = "Knife";
    UpgradeId upgradeId = UpgradeId::KnifeRusty;
    /// Usable from the start, level 0 being the first tier; otherwise level 0 is locked and level 1 is
    /// the first tier.
    bool unlockedByDefault = false;
    std::vector<PeelToolDefinition> tiers;
    RECORD(PeelKnifeDefinition, displayName, upgradeId, unlockedByDefault, tiers)
};
