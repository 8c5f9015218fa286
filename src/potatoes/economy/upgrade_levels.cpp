/*
 * Keeps authored ladders in a map and reached levels in a separate list, joined by identifier at
 * each lookup. A purchase runs through NextCost, UnmetRequirement and the account's spending
 * before it ends in Grant, which writes the level and raises the change event. Import replaces the
 * whole list after Supports has accepted it. Since the two stores change independently, a level
 * can lie above the top of a ladder that was set later, and the readers allow for that.
 */
#include "potatoes/economy/upgrade_levels.h"

#include "potatoes/economy/economy_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
/// The first level priced by the balance: rounded down to tens of hundredths, at most the cap.
int64_t BalancePrice(int64_t balance, int64_t cap) { return std::min(std::max<int64_t>(0, balance) / 10 * 10, cap); }
}  // namespace

void UpgradeLevels::SetDefinitions(const std::vector<UpgradeDefinition>& definitions) {
    _byId.clear();
    for (const UpgradeDefinition& definition : definitions) _byId.insert_or_assign(definition.id, definition);
}

const UpgradeDefinition* UpgradeLevels::Definition(UpgradeId id) const {
    // The pointer leads into the map, so it must not be kept across SetDefinitions, which clears
    // it.
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &found->second;
}

int32_t UpgradeLevels::Level(UpgradeId id) const {
    for (const UpgradeLevelRecord& record : _levels) {
        if (record.id == id) return record.level;
    }
    return 0;
}

int32_t* UpgradeLevels::LevelSlot(UpgradeId id) {
    for (UpgradeLevelRecord& record : _levels) {
        if (record.id == id) return &record.level;
    }
    // The returned pointer holds until the list next grows or is replaced, so use it at once as
    // Grant does.
    return &_levels.emplace_back(UpgradeLevelRecord{id, 0}).level;
}

float UpgradeLevels::CurrentValue(UpgradeId id, float fallback) const {
    const UpgradeDefinition* definition = Definition(id);
    if (!definition || definition->levels.empty()) return fallback;
    // The clamp covers a level that is above the top of a replaced ladder; the test for an empty
    // ladder must come first, as there would be no rung to read.
    return definition->levels[std::clamp(Level(id), 0, definition->MaxLevel())].value;
}

float UpgradeLevels::ValueScale(UpgradeId id) const {
    const float value = CurrentValue(id, 1);
    return value > 0 ? value : 1;
}

std::optional<float> UpgradeLevels::BaseValue(UpgradeId id) const {
    const UpgradeDefinition* definition = Definition(id);
    if (!definition || definition->levels.empty()) return std::nullopt;
    const float value = definition->levels[0].value;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(value > 0) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> UpgradeLevels::NextCost(UpgradeId id, std::optional<int64_t> balance) const {
    const UpgradeDefinition* definition = Definition(id);
    if (!IsPurchasable(id) || !definition) return std::nullopt;
    const int32_t level = Level(id);
    if (level >= definition->MaxLevel()) return std::nullopt;
    // Only the first level can follow the balance: a balance of 1237 gives a price of 1230, or the
    // cap if that is lower. Without a balance the rung's authored cost applies.
    if (level == 0 && definition->firstLevelPricedByBalance && balance) {
        return BalancePrice(*balance, definition->firstLevelPriceCap);
    }
    // A rung's cost is the price of reaching it, so at level 2 this reads rung 3.
    return definition->levels[static_cast<size_t>(level) + 1].cost;
}

std::optional<UpgradeRequirement> UpgradeLevels::UnmetRequirement(UpgradeId id) const {
    const UpgradeDefinition* definition = Definition(id);
    if (!definition) return std::nullopt;
    // A required level of 0 is met by any identifier, because Level gives 0 for one without a
    // record.
    if (Level(definition->requiresUpgrade) < definition->requiresLevel) {
        return UpgradeRequirement{definition->requiresUpgrade, definition->requiresLevel};
    }
    const int32_t next = Level(id) + 1;
    if (next > definition->MaxLevel()) return std::nullopt;
    const UpgradeLevel& rung = definition->levels[static_cast<size_t>(next)];
    if (Level(rung.requiresUpgrade) >= rung.requiresLevel) return std::nullopt;
    return UpgradeRequirement{rung.requiresUpgrade, rung.requiresLevel};
}

bool UpgradeLevels::TryPurchase(UpgradeId id, EconomyManager* account) {
    if (!account) return false;
    const std::optional<int64_t> cost = NextCost(id, account->Balance());
    // Both tests must stay ahead of TrySpend, since nothing here returns money once it is spent.
    if (!cost || UnmetRequirement(id)) return false;
    if (!account->TrySpend(*cost)) return false;
    return Grant(id, 1) == 1;
}

int32_t UpgradeLevels::Grant(UpgradeId id, int32_t count) {
    const UpgradeDefinition* definition = Definition(id);
    if (!IsPurchasable(id) || !definition || count <= 0 || definition->levels.empty()) return 0;
    // Room can be negative after a ladder was shortened, which ends in the return of 0 below. At
    // level 4 of 5 with a count of 3, room is 1 and one level is added.
    const int32_t room = definition->MaxLevel() - Level(id);
    const int32_t added = std::min(count, room);
    if (added <= 0) return 0;
    *LevelSlot(id) += added;
    // Raised after the level is written, so that listeners reading it back see the new one.
    _changed.Raise();
    return added;
}

void UpgradeLevels::Export(std::vector<UpgradeLevelRecord>& into) const {
    for (const UpgradeLevelRecord& record : _levels) {
        if (IsPurchasable(record.id) && record.level >= 1) into.push_back(record);
    }
}

bool UpgradeLevels::Supports(std::span<const UpgradeLevelRecord> records) const {
    std::set<UpgradeId> seen;
    int32_t capacity = 0;
    bool hasBucket = false;
    for (const UpgradeLevelRecord& record : records) {
        const UpgradeDefinition* definition = Definition(record.id);
        if (!IsPurchasable(record.id) || !definition || definition->levels.empty()) return false;
        if (record.level < 1 || record.level > definition->MaxLevel()) return false;
        if (!seen.insert(record.id).second) return false;
        if (record.id == UpgradeId::CarryCapacity) capacity = record.level;
        if (record.id == UpgradeId::ToolBucket) hasBucket = true;
    }
    // Tested after the loop because the capacity record may follow the bucket's. The definition
    // exists here, as the loop refuses a bucket record without one; a missing capacity record
    // counts as level 0.
    return !hasBucket || capacity >= Definition(UpgradeId::ToolBucket)->requiresLevel;
}

bool UpgradeLevels::Import(std::span<const UpgradeLevelRecord> records) {
    if (!Supports(records)) return false;
    // The list is replaced, not merged, so an identifier absent from the records falls back to
    // level 0.
    _levels.assign(records.begin(), records.end());
    _changed.Raise();
    return true;
}
