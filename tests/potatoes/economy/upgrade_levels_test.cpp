/*
 * Checks how upgrade levels are granted, bought, saved and turned into values. The fixture gives
 * UpgradeLevels a small set of ladders and watches two traces: a counter of change notices and the
 * economy's journal of balance changes and spending. A test sets a balance, clears the journal,
 * acts, and then compares levels, money and both traces, so a refused action must leave no mark in
 * either. The last test covers the plain functions that turn levels and values into carry limits
 * and knife tiers.
 */
#include "potatoes/economy/upgrade_levels.h"

#include "economy_fixture.h"
#include "potatoes/economy/upgrade_effects.h"
#include "support/upgrade_ladder.h"

namespace {

/// A knife with three rungs priced by the balance, a capacity of three and a bucket that needs capacity 1.
class UpgradeLevelsTest : public EconomyTest {
protected:
    UpgradeLevelsTest() {
        // The list holds the cost of reaching each level, with index 0 as the starting level.
        // Three entries therefore mean a top level of 2: 40 for the first step and 150 for the
        // second.
        UpgradeDefinition knife = Ladder(UpgradeId::KnifeRusty, {0, 40, 150});
        knife.firstLevelPricedByBalance = true;
        knife.firstLevelPriceCap = 40;
        UpgradeDefinition bucket = Ladder(UpgradeId::ToolBucket, {0, 80});
        bucket.requiresUpgrade = UpgradeId::CarryCapacity;
        bucket.requiresLevel = 1;
        levels.SetDefinitions({knife, Ladder(UpgradeId::CarryCapacity, {0, 50, 120}), bucket,
                               Ladder(UpgradeId::PeelThreshold, {0}), Ladder(UpgradeId::ToolVacuum, {0, 10})});
        // Counts notices rather than levels, so a grant of several levels at once adds one.
        changes = levels.Changed().Subscribe([this] { ++changed; });
        Watch(*account);
    }

    UpgradeLevels levels;
    // Declared after levels, so it is destroyed before the object it is subscribed to.
    Subscription changes;
    int changed = 0;
};

TEST_F(UpgradeLevelsTest, OnlyTheThreePurchasesTakeLevels) {
    account->SetBalance(1000);
    // Clearing after SetBalance leaves in the journal only what the calls under test write.
    journal.clear();
    EXPECT_EQ(levels.Grant(UpgradeId::PeelThreshold, 1), 0);
    EXPECT_FALSE(levels.TryPurchase(UpgradeId::ToolVacuum, account)) << "it has a ladder, but cannot be bought";
    EXPECT_FALSE(levels.NextCost(UpgradeId::ToolVacuum, 1000));
    EXPECT_EQ(levels.Level(UpgradeId::ToolVacuum), 0);
    EXPECT_EQ(account->Balance(), 1000);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(changed, 0);
}

TEST_F(UpgradeLevelsTest, GrantsStopAtTheTopOfTheLadder) {
    // Grant returns the levels really added: five asked for from level 0 give 2. A grant that adds
    // none, because the ladder is at its top or the count is zero or negative, sends no notice.
    EXPECT_EQ(levels.Grant(UpgradeId::KnifeRusty, 5), 2);
    EXPECT_EQ(levels.Level(UpgradeId::KnifeRusty), 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(levels.Grant(UpgradeId::KnifeRusty, 1), 0);
    EXPECT_EQ(levels.Grant(UpgradeId::CarryCapacity, 0), 0);
    EXPECT_EQ(levels.Grant(UpgradeId::CarryCapacity, -3), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(levels.NextCost(UpgradeId::KnifeRusty, 1000)) << "maxed";
}

TEST_F(UpgradeLevelsTest, TheFirstKnifeCostsTheBalanceInTensUpToItsCap) {
    struct Case {
        int64_t balance;
        int64_t cost;
    };
    // The balance is rounded down to a multiple of ten and held between 0 and the cap: 32 gives
    // 30, 101 gives 100 and then 40, and both 9 and -50 give 0.
    for (const Case c : {Case{32, 30}, Case{101, 40}, Case{9, 0}, Case{-50, 0}}) {
        EXPECT_EQ(levels.NextCost(UpgradeId::KnifeRusty, c.balance), c.cost) << c.balance;
    }
    EXPECT_EQ(levels.NextCost(UpgradeId::KnifeRusty, std::nullopt), 40) << "without an account, the rung's own cost";
    account->SetBalance(9);
    journal.clear();
    // A cost of zero still raises the level and sends the notice, but the account is not touched,
    // so nothing reaches the journal.
    EXPECT_TRUE(levels.TryPurchase(UpgradeId::KnifeRusty, account)) << "free below ten hundredths";
    EXPECT_EQ(account->Balance(), 9);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(levels.NextCost(UpgradeId::KnifeRusty, 9), 150) << "only the first level is priced by the balance";
}

TEST_F(UpgradeLevelsTest, ARefusedPurchaseSpendsNothing) {
    struct Case {
        const char* why;
        UpgradeId id;
        int64_t balance;
        EconomyManager* account;
    };
    // Puts the knife at its top for the last case. The grant sends a notice of its own, so the
    // counter starts again from zero.
    levels.Grant(UpgradeId::KnifeRusty, 2);
    changed = 0;
    const Case cases[] = {
        {"no account", UpgradeId::CarryCapacity, 1000, nullptr},
        {"too poor", UpgradeId::CarryCapacity, 49, account},
        {"the bucket needs capacity", UpgradeId::ToolBucket, 1000, account},
        {"at the top", UpgradeId::KnifeRusty, 1000, account},
    };
    for (const Case& c : cases) {
        // The fixture's account is set even in the case that passes none, which shows that the
        // purchase does not fall back on it.
        account->SetBalance(c.balance);
        journal.clear();
        EXPECT_FALSE(levels.TryPurchase(c.id, c.account)) << c.why;
        EXPECT_EQ(account->Balance(), c.balance) << c.why;
        EXPECT_TRUE(journal.empty()) << c.why;
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(UpgradeLevelsTest, TheBucketOpensWithTheFirstLevelOfCapacity) {
    // Exactly 50 for the capacity and 80 for the bucket: a balance equal to the cost is enough,
    // and the second purchase ends at 0.
    account->SetBalance(130);
    journal.clear();
    EXPECT_EQ(levels.UnmetRequirement(UpgradeId::ToolBucket), (UpgradeRequirement{UpgradeId::CarryCapacity, 1}));
    ASSERT_TRUE(levels.TryPurchase(UpgradeId::CarryCapacity, account));
    EXPECT_EQ(levels.UnmetRequirement(UpgradeId::ToolBucket), std::nullopt);
    EXPECT_TRUE(levels.TryPurchase(UpgradeId::ToolBucket, account));
    EXPECT_EQ(account->Balance(), 0);
    // The order is part of the check: the new balance is announced before the spending.
    EXPECT_EQ(journal, (std::vector<std::string>{"balance 80", "spent 50", "balance 0", "spent 80"}));
    EXPECT_EQ(changed, 2);
}

TEST_F(UpgradeLevelsTest, ARungMayNeedALevelOfAnotherUpgrade) {
    UpgradeDefinition capacity = Ladder(UpgradeId::CarryCapacity, {0, 50, 120});
    // A rung's requirement counts only when that rung is the next one. At level 0 the next is rung
    // 1, which asks for nothing; at level 1 it is rung 2, which asks for knife level 2.
    capacity.levels[2].requiresUpgrade = UpgradeId::KnifeRusty;
    capacity.levels[2].requiresLevel = 2;
    levels.SetDefinitions({capacity});
    EXPECT_EQ(levels.UnmetRequirement(UpgradeId::CarryCapacity), std::nullopt);
    levels.Grant(UpgradeId::CarryCapacity, 1);
    EXPECT_EQ(levels.UnmetRequirement(UpgradeId::CarryCapacity), (UpgradeRequirement{UpgradeId::KnifeRusty, 2}));
}

TEST_F(UpgradeLevelsTest, SavedLevelsAreCheckedBeforeTheyReplaceTheShifts) {
    using Records = std::vector<UpgradeLevelRecord>;
    struct Case {
        const char* what;
        Records records;
        bool supported;
    };
    // Records are judged as a whole and not in order: the bucket may stand before the capacity it
    // needs. A level must lie between 1 and the ladder's top, and an upgrade may appear once.
    const Case cases[] = {
        {"nothing", {}, true},
        {"bucket and capacity", {{UpgradeId::ToolBucket, 1}, {UpgradeId::CarryCapacity, 1}}, true},
        {"bucket without capacity", {{UpgradeId::ToolBucket, 1}}, false},
        {"level 0", {{UpgradeId::KnifeRusty, 0}}, false},
        {"above the top", {{UpgradeId::KnifeRusty, 3}}, false},
        {"twice", {{UpgradeId::KnifeRusty, 1}, {UpgradeId::KnifeRusty, 2}}, false},
        {"not purchasable", {{UpgradeId::ToolVacuum, 1}}, false},
        {"unknown number", {{static_cast<UpgradeId>(200), 1}}, false},
    };
    levels.Grant(UpgradeId::KnifeRusty, 1);
    changed = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(levels.Supports(c.records), c.supported) << c.what;
        // Supported records are not imported here, so the knife keeps level 1 as the mark that the
        // refused imports are measured against.
        if (c.supported) continue;
        EXPECT_FALSE(levels.Import(c.records)) << c.what;
        EXPECT_EQ(levels.Level(UpgradeId::KnifeRusty), 1) << c.what << ": a refused import changes nothing";
    }
    EXPECT_EQ(changed, 0);
    ASSERT_TRUE(levels.Import(Records{{UpgradeId::CarryCapacity, 2}, {UpgradeId::ToolBucket, 1}}));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(levels.Level(UpgradeId::KnifeRusty), 0) << "an import replaces the levels";
    // The knife had a level before the import, but the import dropped it, so this grant places it
    // last in the export.
    levels.Grant(UpgradeId::KnifeRusty, 1);
    // An entry already in the list shows that Export adds to it without clearing it first.
    Records saved{{UpgradeId::Coat, 7}};
    levels.Export(saved);
    EXPECT_EQ(saved, (Records{{UpgradeId::Coat, 7},
                              {UpgradeId::CarryCapacity, 2},
                              {UpgradeId::ToolBucket, 1},
                              {UpgradeId::KnifeRusty, 1}}))
        << "appended, in the order the levels were first had";
}

TEST_F(UpgradeLevelsTest, ValuesComeFromTheCurrentRungOrTheirFallback) {
    UpgradeDefinition slow = Ladder(UpgradeId::WaterChannelSpeed, {0});
    UpgradeDefinition still = Ladder(UpgradeId::WaterChannelSpeed, {0});
    still.levels[0].value = 0;
    UpgradeDefinition bare = Ladder(UpgradeId::WaterChannelSpeed, {});
    levels.SetDefinitions({Ladder(UpgradeId::CarryCapacity, {0, 50}), slow});
    EXPECT_EQ(levels.CurrentValue(UpgradeId::CarryCapacity, 9), 1);
    levels.Grant(UpgradeId::CarryCapacity, 1);
    EXPECT_EQ(levels.CurrentValue(UpgradeId::CarryCapacity, 9), 2);
    EXPECT_EQ(levels.CurrentValue(UpgradeId::Coat, 9), 9);
    EXPECT_EQ(levels.BaseValue(UpgradeId::WaterChannelSpeed), 1);
    // Two ladders for one upgrade: the later replaces the earlier even when it offers nothing
    // usable, be it a value of zero here or no rungs at all further down.
    levels.SetDefinitions({slow, still});
    EXPECT_EQ(levels.BaseValue(UpgradeId::WaterChannelSpeed), std::nullopt) << "the later ladder counts";
    EXPECT_EQ(levels.ValueScale(UpgradeId::WaterChannelSpeed), 1) << "a scale of zero is no scale";
    levels.SetDefinitions({slow, bare});
    EXPECT_EQ(levels.BaseValue(UpgradeId::WaterChannelSpeed), std::nullopt);
    EXPECT_EQ(levels.CurrentValue(UpgradeId::WaterChannelSpeed, 3), 3);
}

TEST(UpgradeEffectsTest, CarryingAndKnifeTiersFollowTheLevels) {
    // Halves go to the even neighbour, so 6.5 gives 6 and 7.5 gives 8. Out of range values are
    // held between 0 and the largest int32_t.
    EXPECT_EQ(CarryLimit(6.5f), 6);
    EXPECT_EQ(CarryLimit(7.5f), 8);
    EXPECT_EQ(CarryLimit(-2), 0);
    EXPECT_EQ(CarryLimit(1e20f), std::numeric_limits<int32_t>::max());
    struct Case {
        int32_t level;
        bool unlockedByDefault;
        int32_t tier;
    };
    // A knife unlocked by default starts at tier 0 and gains one per level; otherwise level 1 is
    // what unlocks tier 0, so level 3 gives tier 2. With three tiers the result stays within 0 to
    // 2, and with none it is -1.
    const Case cases[] = {{0, true, 0},  {1, true, 1},  {2, true, 2},  {5, true, 2},
                          {0, false, 0}, {1, false, 0}, {2, false, 1}, {3, false, 2}};
    for (const Case& c : cases) EXPECT_EQ(KnifeTier(c.level, c.unlockedByDefault, 3), c.tier) << c.level;
    EXPECT_EQ(KnifeTier(1, true, 0), -1);
}
}  // namespace
