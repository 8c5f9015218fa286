// The upgrade state of a shift in the scene.
#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "potatoes/economy/upgrade_definition.h"
#include "potatoes/economy/upgrade_levels.h"

/// Holds the levels of the shift's upgrades over the authored ladders. It is not a registered singleton:
/// the terminal, the quests, the knife loadout and the save find it with `FindForScene`, and the parts
/// that would only consult a registered one keep their own fallbacks.
class UpgradeManager : public Component {
public:
    static constexpr float DefaultPeelThreshold = 0.97f;

    AssetRef<UpgradeCatalog> definitions;  ///< The ladders, such as "tuning/upgrades.json".
    AUTHORED(UpgradeManager, definitions)

    /// The first upgrade manager of the world, inactive ones included; null without one.
    static UpgradeManager* FindForScene();

    UpgradeLevels& Levels() { return _levels; }
    const UpgradeLevels& Levels() const { return _levels; }

    /// Buys the next level of `id` from the shift's account; false, spending nothing, when it cannot.
    bool TryPurchase(UpgradeId id);
    /// The next level's cost as the terminal shows it, priced with the account's balance.
    std::optional<int64_t> NextCost(UpgradeId id) const;
    /// The clean threshold a peel must reach: the base value of `PeelThreshold`, else 0.97.
    float PeelCompleteThreshold() const;
    /// The hand's potato limit: the carrying capacity's value, or `authoredLimit` without a ladder.
    int32_t CarryLimit(int32_t authoredLimit) const;

private:
    void Wake() override;

    static inline Ref<UpgradeManager> s_found;
    UpgradeLevels _levels;
};
