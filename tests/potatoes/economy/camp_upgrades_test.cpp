// The camp's own ladders, as the shift loads them.
#include "economy_fixture.h"
#include "engine/scene/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/template.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/potatoes_components.h"

namespace {

// Loads the real accounts template in place of the fixture's bare account. After construction
// `account` points at a destroyed component, so the tests here go through `Instance()` and
// `FindForScene()`.
class CampUpgradesTest : public EconomyTest {
protected:
    CampUpgradesTest() {
        // The component types and asset loaders are registered before the template is loaded,
        // since loading and instantiating it depend on them.
        RegisterPotatoesComponents(ComponentRegistry::Instance());
        RegisterPotatoesAssets();
        ContentLoader::RegisterAssetLoaders();
        // The old account must be gone before the template brings its own, because a second
        // `EconomyManager` removes its own object. `Destroy` takes effect at the end of the frame,
        // hence the `RunFrame`.
        world.Destroy(account->Owner());
        RunFrame();
        std::string error;
        const AssetRef<Template> accounts = Templates::Load("economy/accounts", error);
        EXPECT_TRUE(accounts) << error;
        if (accounts) Templates::Instantiate(*accounts);
    }
    ~CampUpgradesTest() override { Assets::Clear(); }

    UpgradeManager& Upgrades() { return *UpgradeManager::FindForScene(); }
    /// A clean potato sold at ten hundredths each.
    void Sell(int potatoes) {
        for (int i = 0; i < potatoes; ++i) EconomyManager::Instance()->AddIncome(10, {});
    }
    /// Sells potatoes one by one until `id` can be bought; the number sold, or -1 when a hundred do not do.
    int SellUntilBought(UpgradeId id) {
        // Tries before it sells, so 0 means that the balance was already enough. A refused try
        // costs nothing, which lets the result tell the price.
        for (int sold = 0; sold <= 100; Sell(1), ++sold) {
            if (Upgrades().TryPurchase(id)) return sold;
        }
        return -1;
    }
};

TEST_F(CampUpgradesTest, TheShiftsAccountsLoadWithoutComplaint) {
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
    ASSERT_NE(EconomyManager::Instance(), nullptr);
    ASSERT_NE(PotatoTracker::Instance(), nullptr);
    ASSERT_NE(UpgradeManager::FindForScene(), nullptr);
    EXPECT_EQ(Upgrades().PeelCompleteThreshold(), 0.97f);
    EXPECT_EQ(Upgrades().Levels().BaseValue(UpgradeId::WaterChannelSpeed), 1.0f);
}

TEST_F(CampUpgradesTest, TheKnifeLadderHasARungForEachTierOfTheKnife) {
    const UpgradeDefinition* knife = Upgrades().Levels().Definition(UpgradeId::KnifeRusty);
    ASSERT_NE(knife, nullptr);
    std::vector<float> halfWidths;
    for (const UpgradeLevel& rung : knife->levels) halfWidths.push_back(rung.value);
    // Comparing the whole list also fixes the number of rungs and their order.
    EXPECT_EQ(halfWidths, (std::vector<float>{0.012f, 0.0204f, 0.0264f}));
}

TEST_F(CampUpgradesTest, ANewcomerCanBuyEachPageOfTheShiftInTurn) {
    Sell(3);  // Deliver
    EXPECT_TRUE(Upgrades().TryPurchase(UpgradeId::KnifeRusty)) << "the first knife costs what the player has";
    EXPECT_EQ(Upgrades().Levels().Level(UpgradeId::KnifeRusty), 1);
    EXPECT_FALSE(Upgrades().TryPurchase(UpgradeId::ToolBucket));
    EXPECT_EQ(SellUntilBought(UpgradeId::CarryCapacity), 5);  // BiggerHands
    EXPECT_GT(Upgrades().CarryLimit(1), 1);
    EXPECT_EQ(SellUntilBought(UpgradeId::ToolBucket), 7);  // BucketRun
    // 3 + 5 + 7 potatoes at ten hundredths make 150, which the three purchases use up to the last
    // hundredth.
    EXPECT_EQ(EconomyManager::Instance()->Balance(), 0) << "each purchase took exactly its price";
}
}  // namespace
