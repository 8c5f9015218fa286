/*
 * Checks how amounts of money, held as whole hundredths in 64 bits, turn into text. `Number` is
 * given its language, while `Format` and `Plain` follow the locale selected in the shared
 * `Localization`, so the second test has to set that up and clear it again.
 */
#include "potatoes/economy/currency.h"

#include "engine/locale/localization.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CurrencyTest, AmountsReadAsExactRublesInEachLanguage) {
    struct Case {
        int64_t amount;
        const char* english;
        const char* chinese;
    };
    // Whole amounts drop their decimals, others show two. The smallest value has no positive
    // counterpart in 64 bits, so its digits cannot come from simply negating it; adding 8 makes it
    // end in 00.
    const Case cases[] = {
        {1050, "10.50", "10.50"},
        {1000, "10", "10"},
        {5, "0.05", "0.05"},
        {-100, "-1", "-1"},
        {-250, "-2.50", "-2.50"},
        {123456, "1,234.56", "1,234.56"},
        {std::numeric_limits<int64_t>::max(), "92,233,720,368,547,758.07", "92,233,720,368,547,758.07"},
        {std::numeric_limits<int64_t>::min(), "-92,233,720,368,547,758.08", "-92,233,720,368,547,758.08"},
        {std::numeric_limits<int64_t>::min() + 8, "-92,233,720,368,547,758", "-92,233,720,368,547,758"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Currency::Number(c.amount, "en"), c.english) << c.amount;
        EXPECT_EQ(Currency::Number(c.amount, "zh-Hans"), c.chinese) << c.amount;
    }
}

TEST(CurrencyTest, TextsFollowTheSelectedLanguageWithTheirSign) {
    Localization& tables = Localization::Main();
    tables.Clear();
    // The tables are empty: they are there so that both languages can be selected.
    tables.AddTable(StringTable("UI", "en", {}));
    tables.AddTable(StringTable("UI", "de", {}));
    tables.SelectLocale("en");
    EXPECT_EQ(Currency::Format(2500), "25<sprite=\"RubleIcon\" name=\"rub\">");
    EXPECT_EQ(Currency::Plain(-123456), "-1,234.56\u20BD");
    tables.SelectLocale("de");
    EXPECT_EQ(Currency::Plain(-123456), "-1.234,56\u20BD") << "the culture's own separators";
    tables.Clear();
}
}  // namespace
