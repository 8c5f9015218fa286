/*
 * Connects the upgrade levels to the scene: it loads the ladders on waking, supplies the shift's
 * account for prices and purchases, and turns levels into values for other components.
 */
#include "potatoes/economy/upgrade_manager.h"

#include "engine/scene/world.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/upgrade_effects.h"

UpgradeManager* UpgradeManager::FindForScene() {
    // The world is searched only while the cached reference is empty.
    if (!s_found && World::Exists()) s_found = World::Current().Find<UpgradeManager>(true);
    return s_found.Get();
}

void UpgradeManager::Wake() {
    if (definitions) _levels.SetDefinitions(definitions->definitions);
}

bool UpgradeManager::TryPurchase(UpgradeId id) { return _levels.TryPurchase(id, EconomyManager::Instance()); }

std::optional<int64_t> UpgradeManager::NextCost(UpgradeId id) const {
    const EconomyManager* account = EconomyManager::Instance();
    // Without an account no balance is passed, so the ladder's own cost is shown.
    return _levels.NextCost(id, account ? std::optional<int64_t>(account->Balance()) : std::nullopt);
}

float UpgradeManager::PeelCompleteThreshold() const {
    return _levels.CurrentValue(UpgradeId::PeelThreshold, DefaultPeelThreshold);
}

int32_t UpgradeManager::CarryLimit(int32_t authoredLimit) const {
    // The leading :: is needed: inside this class the plain name means this method, which would
    // call itself without end.
    return ::CarryLimit(_levels.CurrentValue(UpgradeId::CarryCapacity, static_cast<float>(authoredLimit)));
}
