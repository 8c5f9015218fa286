/*
 * Checks what a sale pays: a base price scaled by the income multiplier and by factors for waste,
 * blood splats and rot, then rounded to a whole number. The tests set up a PotatoPriceConfig by
 * hand or load one through Assets, and compare EvaluatePrice and SalePayout with figures worked
 * out beforehand. Difficulty and assets are reached through static calls, so the fixture registers
 * the asset types before a test and resets both afterwards, whatever the test left behind.
 */
#include "potatoes/economy/potato_price_config.h"

#include "engine/scene/assets.h"
#include "frame/game_session.h"
#include "potatoes/potatoes_components.h"
#include "support/log_capture.h"
#include "support/temp_content.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class PriceRulesTest : public ::testing::Test {
protected:
    PriceRulesTest() { RegisterPotatoesAssets(); }
    ~PriceRulesTest() override {
        GameDifficulty::SetCurrent(Difficulty::Normal);
        Assets::Clear();
    }
};

TEST_F(PriceRulesTest, WhatAPotatoPaysOnEachDifficulty) {
    struct Case {
        Difficulty difficulty;
        int64_t basePrice;
        PotatoCondition potato;
        int64_t price;
    };
    // Waste lowers the price in a straight line to 0.2 of it at 0.5 and no further, so 0.25 leaves
    // 1 - 0.8 × 0.5 = 0.6. A splat multiplies by 0.85, and a negative count changes nothing. Rot
    // takes up to 0.7 away, reached at 1.
    const Case cases[] = {
        {Difficulty::Normal, 10, {0, 0, 0}, 10},
        {Difficulty::Normal, 10, {0.25f, 0, 0}, 6},
        {Difficulty::Normal, 10, {0.5f, 0, 0}, 2},
        {Difficulty::Normal, 10, {0.9f, 0, 0}, 2},
        {Difficulty::Normal, 10, {0, 2, 0}, 7},  // 10 × 0.7225
        {Difficulty::Normal, 10, {0, -3, 0}, 10},
        {Difficulty::Normal, 10, {0, 0, 1}, 3},
        {Difficulty::Normal, 10, {0, 0, 4}, 3},
        {Difficulty::Normal, 10, {1, 3, 1}, 0},  // 10 × 0.2 × 0.614125 × 0.3 = 0.368...
        {Difficulty::Hard, 10, {0, 0, 0}, 5},
        {Difficulty::Hard, 5, {0, 0, 0}, 3},       // 2.5 rounds away from zero
        {Difficulty::Hard, 10, {0, 2, 0}, 4},      // 3.6125
        {Difficulty::Hard, 10, {0.25f, 0, 1}, 1},  // 0.9
        {Difficulty::Easy, 10, {0, 0, 0}, 10},     // kept as Normal
    };
    for (const Case& c : cases) {
        GameDifficulty::SetCurrent(c.difficulty);
        PotatoPriceConfig rules;
        rules.basePrice = c.basePrice;
        EXPECT_EQ(rules.EvaluatePrice(c.potato, GameDifficulty::IncomeMultiplier()), c.price)
            << "difficulty " << int(c.difficulty) << ", base " << c.basePrice << ", waste " << c.potato.waste
            << ", splats " << c.potato.bloodSplats << ", rot " << c.potato.rotRemaining;
    }
}

TEST_F(PriceRulesTest, OnHardOnlyThePriceIsHalvedNotTheBonusNorTheFlatPayout) {
    const PotatoPriceConfig rules;
    const float hard = GameDifficulty::HardIncome;
    EXPECT_EQ(rules.PaidBasePrice(hard), 5.0f);
    // With rules given, the flat 10 is not used: the rules pay 10 × 0.5 = 5, and the bonus of 30
    // is added after the multiplier.
    EXPECT_EQ(SalePayout(&rules, 10, {}, 30, hard), 5 + 30);
    EXPECT_EQ(SalePayout(nullptr, 10, {0.9f, 4, 1}, 30, hard), 10 + 30) << "the flat payout knows no condition";
}

TEST_F(PriceRulesTest, ExtremeRulesNeitherWrapNorGoNegative) {
    PotatoPriceConfig rules;
    rules.basePrice = std::numeric_limits<int64_t>::max();
    // In floating point the largest int64_t rounds up to 2^63, which no longer fits the type, so
    // the price has to be capped before it becomes an integer again.
    EXPECT_EQ(rules.EvaluatePrice({}, 1), std::numeric_limits<int64_t>::max());
    // The bonus comes on top of a price already at the limit, so the sum must stop there as well.
    EXPECT_EQ(SalePayout(&rules, 0, {}, 500, 1), std::numeric_limits<int64_t>::max());
    rules.basePrice = -10;
    EXPECT_EQ(rules.EvaluatePrice({}, 1), 0);
    rules.basePrice = 10;
    rules.wasteForMinPrice = 0;
    EXPECT_EQ(rules.EvaluatePrice({0, 0, 0}, 1), 10) << "no waste, no penalty";
    EXPECT_EQ(rules.EvaluatePrice({0.01f, 0, 0}, 1), 2) << "with no allowance any waste is full waste";
}

TEST_F(PriceRulesTest, TheCampsRulesPayTenHundredthsForACleanPotato) {
    std::string error;
    const AssetRef<PotatoPriceConfig> rules = Assets::Load<PotatoPriceConfig>("tuning/prices.json", error);
    ASSERT_TRUE(rules) << error;
    EXPECT_EQ(rules->EvaluatePrice({}, 1), 10);
    EXPECT_EQ(rules->EvaluatePrice({0.25f, 2, 0.5f}, 1), 3);  // 10 × 0.6 × 0.7225 × 0.65 = 2.8
}

TEST_F(PriceRulesTest, AMistakeInARulesFileNamesTheFileAndField) {
    TempContent content;
    // Two mistakes at once, text where a number belongs and a field the rules do not have. The
    // error must name both, so reading may not stop at the first.
    content.Write("tuning/prices.json", R"({"basePrice": "ten", "wasteForMin": 0.5})");
    std::string error;
    EXPECT_FALSE(Assets::Load<PotatoPriceConfig>("tuning/prices.json", error));
    EXPECT_NE(error.find("tuning/prices.json"), std::string::npos) << error;
    EXPECT_NE(error.find("basePrice"), std::string::npos) << error;
    EXPECT_NE(error.find("wasteForMin"), std::string::npos) << error;
}
}  // namespace
