/*
 * Checks the figures and text lines that BasinSellSummary::Of draws from price rules, an income
 * multiplier and a list of sales. The fixture loads the English texts before each test and clears
 * them after it, because the lines are compared word for word. The cases run from an empty list
 * through rounding and hard difficulty to prices at the top of the integer range.
 */
#include "potatoes/delivery/basin_sell_summary.h"

#include "engine/core/posix_file_system.h"
#include "engine/locale/localization.h"
#include "engine/scene/content_files.h"
#include "frame/game_session.h"
#include "potatoes/economy/currency.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class BasinSellSummaryTest : public ::testing::Test {
protected:
    BasinSellSummaryTest() {
        PosixFileSystem files;
        Localization::Main().LoadFolder(files, ContentFiles::Root() / "text");
        Localization::Main().SelectLocale("en");
    }
    ~BasinSellSummaryTest() override { Localization::Main().Clear(); }

    // Left at its defaults, on which the expected figures rest: a full price of 10, of which a
    // waste of 0.25 leaves 0.6 and one blood splat 0.85.
    const PotatoPriceConfig rules;
};

TEST_F(BasinSellSummaryTest, AnEmptyBasinShowsAPriceOfNothingAndNoComboOrBloodLine) {
    const BasinSellSummary empty = BasinSellSummary::Of(rules, 1, {});
    // With no sales the price of a single potato is still shown, and the mean waste is 0 instead
    // of a division by zero.
    EXPECT_EQ(empty, (BasinSellSummary{0, 10, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(empty.PriceLine(), Currency::Format(10) + " x 0 = " + Currency::Format(0));
    EXPECT_EQ(empty.WasteLine(), "Waste −" + Currency::Format(0) + " (avg. 0%)");
    EXPECT_EQ(empty.ComboLine(), "");
    EXPECT_EQ(empty.BloodLine(), "");
    EXPECT_EQ(empty.TotalLine(), Currency::Format(0));
}

TEST_F(BasinSellSummaryTest, EachCutIsWhatItTakesOffAfterTheOnesBeforeIt) {
    // 10 × 0.6 = 6; × 0.85² = 4.335 → 4; × 0.65 = 2.8 → 3.
    const PotatoSale sales[] = {{{0.25f, 2, 0.5f}, 0}, {{0, 0, 0}, 30}, {{0.1f, 1, 0}, 0}};
    const BasinSellSummary summary = BasinSellSummary::Of(rules, 1, sales);
    EXPECT_EQ(summary.Count, 3);
    EXPECT_EQ(summary.FullPrice, 10);
    EXPECT_EQ(summary.WasteCut, (10 - 6) + 0 + (10 - 8));  // 10 × 0.84 = 8.4 → 8
    EXPECT_EQ(summary.BloodCut, (6 - 4) + 0 + (8 - 7));    // 8.4 × 0.85 = 7.14 → 7
    EXPECT_EQ(summary.BloodCount, 3);
    EXPECT_EQ(summary.RotCut, 4 - 3);
    EXPECT_EQ(summary.Bonus, 30);
    EXPECT_EQ(summary.Total, 3 + (10 + 30) + 7);
    // Each cut is the difference of two neighbouring rounded prices, so the roundings cancel out
    // and the parts add up exactly: 30 − 6 − 3 − 1 + 30 = 50.
    EXPECT_EQ(summary.Total,
              summary.FullPrice * summary.Count - summary.WasteCut - summary.BloodCut - summary.RotCut + summary.Bonus);
    EXPECT_EQ(summary.ComboLine(), "Combo bonus +" + Currency::Format(30));
    EXPECT_EQ(summary.BloodLine(), "Blood −" + Currency::Format(3) + " (3 splats)");
}

TEST_F(BasinSellSummaryTest, TheMeanWasteIsRoundedHalfToEven) {
    struct Case {
        std::vector<float> wastes;
        int32_t percent;
    };
    // 12.5 goes down to 12 and 37.5 up to 38, each to its even neighbour; 0.55 / 3 is 18.3 percent
    // and becomes 18.
    const Case cases[] = {{{0.1f, 0.2f, 0.25f}, 18}, {{0.125f, 0.125f}, 12}, {{0.375f}, 38}, {{0.005f}, 0}};
    for (const Case& c : cases) {
        std::vector<PotatoSale> sales;
        for (float waste : c.wastes) sales.push_back({{waste, 0, 0}, 0});
        EXPECT_EQ(BasinSellSummary::Of(rules, 1, sales).AvgWastePercent, c.percent) << c.wastes.front();
    }
}

TEST_F(BasinSellSummaryTest, OnHardThePricesAreHalvedButNotTheBonus) {
    const PotatoSale sales[] = {{{0, 0, 0}, 20}, {{0, 0, 0}, 0}};
    const BasinSellSummary summary = BasinSellSummary::Of(rules, GameDifficulty::HardIncome, sales);
    EXPECT_EQ(summary.FullPrice, 5);
    EXPECT_EQ(summary.Total, 5 + 20 + 5);
    EXPECT_EQ(summary.PriceLine(), Currency::Format(5) + " x 2 = " + Currency::Format(10));
}

TEST_F(BasinSellSummaryTest, APriceNearTheTopOfTheRangeStopsThereInsteadOfWrapping) {
    PotatoPriceConfig dear;
    dear.basePrice = std::numeric_limits<int64_t>::max();
    const PotatoSale sales[] = {{{0, 0, 0}, 0}, {{0, 0, 0}, 0}};
    const BasinSellSummary summary = BasinSellSummary::Of(dear, 1, sales);
    const std::string most = Currency::Format(std::numeric_limits<int64_t>::max());
    // Two such prices exceed int64_t, so the total and the product in the price line both have to
    // stop at the maximum.
    EXPECT_EQ(summary.Total, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(summary.TotalLine(), most);
    EXPECT_EQ(summary.PriceLine(), most + " x 2 = " + most);
}

}  // namespace
