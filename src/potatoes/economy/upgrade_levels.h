// The levels of a shift's upgrades over their authored ladders, with the rules of pricing, buying,
// granting and saving them. The upgrade manager is a thin component over it.
#pragma once

#include "engine/core/event.h"
#include "potatoes/economy/upgrade_definition.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

class EconomyManager;

/// A level that some upgrade needs of another before it can be bought.
struct UpgradeRequirement {
    UpgradeId upgrade = UpgradeId::AutoRotate;
    int32_t level = 0;
    friend bool operator==(const UpgradeRequirement&, const UpgradeRequirement&) = default;
};

class UpgradeLevels {
public:
    /// Replaces the ladders; of several for one identifier the last is kept. Levels are kept.
    void SetDefinitions(const std::vector<UpgradeDefinition>& definitions);

    const UpgradeDefinition* Definition(UpgradeId id) const;
    /// 0 for an identifier that never got a level.
    int32_t Level(UpgradeId id) const;
    /// The value of the current rung, or `fallback` without a ladder.
    float CurrentValue(UpgradeId id, float fallback) const;
    /// The current value as a factor: 1 without a ladder or when the value is not above zero.
    float ValueScale(UpgradeId id) const;
    /// The base value of the ladder of `id`, when it has one that is above zero and finite.
    std::optional<float> BaseValue(UpgradeId id) const;

    /// What the next level costs, given the balance of the account if there is one; none when the
    /// identifier cannot be bought, has no ladder or is at its top.
    std::optional<int64_t> NextCost(UpgradeId id, std::optional<int64_t> balance) const;
    /// The first requirement of the ladder, then of its next rung, that is not met.
    std::optional<UpgradeRequirement> UnmetRequirement(UpgradeId id) const;
    /// Buys the next level from `account`. Every test comes before the spending, so a refused purchase
    /// spends nothing.
    bool TryPurchase(UpgradeId id, EconomyManager* account);
    /// Adds up to `count` levels, never past the top; the number added. Only purchasable identifiers
    /// take levels. Raises `Changed` when any were added.
    int32_t Grant(UpgradeId id, int32_t count);

    /// Appends a record for each purchasable identifier at level 1 or more, in the order they got one.
    void Export(std::vector<UpgradeLevelRecord>& into) const;
    /// Whether saved levels fit these ladders: purchasable, known, within the ladder, each identifier
    /// once, and the bucket with the capacity level its ladder needs.
    bool Supports(std::span<const UpgradeLevelRecord> records) const;
    /// Puts saved levels in place of the current ones and raises `Changed`. Levels that `Supports`
    /// refuses change nothing and give false.
    bool Import(std::span<const UpgradeLevelRecord> records);

    /// Raised after levels were added or imported.
    Event<>& Changed() { return _changed; }

private:
    /// The stored level of `id`, added at 0 when it has none.
    int32_t* LevelSlot(UpgradeId id);

    std::map<UpgradeId, UpgradeDefinition> _byId;
    std::vector<UpgradeLevelRecord> _levels;  ///< In the order the identifiers first got a level.
    Event<> _changed;
};
