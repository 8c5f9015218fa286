/*
 * Checks number, money and date formatting against tables of expected text in English, Simplified
 * Chinese and German. German is the telling column, since it swaps the separators and so shows
 * that the locale reaches the formatter. Numbers are passed in the type they are stored as, while
 * money goes through a separate function that takes whole hundredths. Dates also depend on a time
 * zone that is set globally, outside the call that formats.
 */
#include "engine/locale/number_format.h"

#include "engine/locale/date_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>

namespace {

struct NumberCase {
    // The type matters: 0.1f is shortest as 0.1 while it is a float, but widened to double it
    // would need many more digits to be told apart from its neighbours.
    std::variant<double, float, int64_t> value;
    const char* format;
    const char* en;
    const char* zh;  ///< "zh-Hans"
    const char* de;  ///< A culture that swaps the separators, to prove the culture is used.
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The rounding rows use values that binary holds exactly, so they are true ties: 0.125 lies midway
// between 0.12 and 0.13 and goes to 0.12, while 0.375 goes to 0.38. Percentages are scaled first
// and rounded after: 0.125 becomes 12.5, then 12. A negative value that rounds to zero keeps its
// sign, as -0.4 does. German puts a no-break space before the percent sign.
const NumberCase NumberCases[] = {
    // Grouped, fixed decimals; halves go to the even neighbour.
    {1234567.891, "N0", "1,234,568", "1,234,568", "1.234.568"},
    {1234.5, "N2", "1,234.50", "1,234.50", "1.234,50"},
    {-1234.5, "N2", "-1,234.50", "-1,234.50", "-1.234,50"},
    {0.125, "N2", "0.12", "0.12", "0,12"},
    {0.375, "N2", "0.38", "0.38", "0,38"},
    {2.5, "N0", "2", "2", "2"},
    {3.5, "N0", "4", "4", "4"},
    {-0.4, "N0", "-0", "-0", "-0"},
    {1e18, "N0", "1,000,000,000,000,000,000", "1,000,000,000,000,000,000", "1.000.000.000.000.000.000"},
    {int64_t{2500}, "N0", "2,500", "2,500", "2.500"},
    {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808",
     "-9.223.372.036.854.775.808"},
    // Percentages.
    {0.5, "P0", "50%", "50%", "50\u00a0%"},
    {0.35, "P0", "35%", "35%", "35\u00a0%"},
    {0.125, "P0", "12%", "12%", "12\u00a0%"},
    {-0.25, "P0", "-25%", "-25%", "-25\u00a0%"},
    {12.5, "P0", "1,250%", "1,250%", "1.250\u00a0%"},
    {0.5f, "P1", "50.0%", "50.0%", "50,0\u00a0%"},
    // Custom patterns: no grouping unless asked for.
    {1.25, "0.0", "1.2", "1.2", "1,2"},
    {1234.56, "0.0", "1234.6", "1234.6", "1234,6"},
    {-0.06, "0.0", "-0.1", "-0.1", "-0,1"},
    {1.25, "0.00", "1.25", "1.25", "1,25"},
    {1234.5, "#,##0.00", "1,234.50", "1,234.50", "1.234,50"},
    {int64_t{7}, "0.0", "7.0", "7.0", "7,0"},
    // General: the shortest form, exponents only for the very large and the very small.
    {0.1f, "g", "0.1", "0.1", "0,1"},
    {123.456, "G", "123.456", "123.456", "123,456"},
    {1234567.0, "g", "1234567", "1234567", "1234567"},
    {1e20, "g", "1E+20", "1E+20", "1E+20"},
    {-0.000001, "g", "-1E-06", "-1E-06", "-1E-06"},
    {int64_t{-42}, "g", "-42", "-42", "-42"},
    {0.1 + 0.2, "", "0.30000000000000004", "0.30000000000000004", "0,30000000000000004"},
    {NaN, "N2", "NaN", "NaN", "NaN"},
    // Fixed and whole digits.
    {1234.5, "F1", "1234.5", "1234.5", "1234,5"},
    {int64_t{42}, "D4", "0042", "0042", "0042"},
    // A format that is not known gives the general form rather than failing.
    {1234.5, "Q7", "1234.5", "1234.5", "1234,5"},
    {1234.5, "0.0x", "1234.5", "1234.5", "1234,5"},
};

std::string Formatted(const NumberCase& c, const char* locale) {
    // The generic lambda is instantiated for each alternative, so Format() receives a double, a
    // float or an int64_t and not one common type.
    return std::visit([&](auto value) { return NumberFormat::Format(value, c.format, locale); }, c.value);
}

TEST(NumberFormatTest, FormatsInEachLanguage) {
    for (const NumberCase& c : NumberCases) {
        // The pointer difference gives the row's index in the table, which tells apart the many
        // rows that share a format.
        SCOPED_TRACE(::testing::Message() << "format \"" << c.format << "\" case " << (&c - NumberCases));
        EXPECT_EQ(Formatted(c, "en"), c.en);
        EXPECT_EQ(Formatted(c, "zh-Hans"), c.zh);
        EXPECT_EQ(Formatted(c, "de"), c.de);
    }
}

TEST(NumberFormatTest, HundredthsAreExactOverTheWholeRange) {
    struct HundredthsCase {
        int64_t amount;
        const char* en;
        const char* de;
    };
    // Both ends of the int64_t range are here because a double has 53 bits of precision and would
    // lose the last digits of the maximum, and because the minimum cannot be negated within its
    // own type. The -5 row checks the sign: -5 / 100 is 0 in integers, so the minus cannot come
    // from the whole part.
    const HundredthsCase cases[] = {
        {1050, "10.50", "10,50"},
        {5, "0.05", "0,05"},
        {-250, "-2.50", "-2,50"},
        {-5, "-0.05", "-0,05"},
        {123456, "1,234.56", "1.234,56"},
        {0, "0.00", "0,00"},
        {std::numeric_limits<int64_t>::max(), "92,233,720,368,547,758.07", "92.233.720.368.547.758,07"},
        {std::numeric_limits<int64_t>::min(), "-92,233,720,368,547,758.08", "-92.233.720.368.547.758,08"},
    };
    for (const HundredthsCase& c : cases) {
        EXPECT_EQ(NumberFormat::Hundredths(c.amount, "en"), c.en);
        // Chinese shares the English separators, so it is compared with the same column.
        EXPECT_EQ(NumberFormat::Hundredths(c.amount, "zh-Hans"), c.en);
        EXPECT_EQ(NumberFormat::Hundredths(c.amount, "de"), c.de);
    }
}

TEST(NumberFormatTest, AnUnknownOrEmptyLocaleGivesTheInvariantCulture) {
    EXPECT_EQ(NumberFormat::Format(1234.5, "N2", ""), "1,234.50");
    EXPECT_EQ(NumberFormat::Format(1234.5, "N2", "not a locale!"), "1,234.50");
}

TEST(DateFormatTest, ShortDatesAndTimesInEachLanguage) {
    // The zone outlasts this test, so it is set before the first format and set again at the end.
    DateFormat::SetTimeZone("UTC");
    const auto time = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));  // 14 Nov 2023, 22:13:20
    EXPECT_EQ(DateFormat::Format(time, "d", "en"), "11/14/23");
    EXPECT_EQ(DateFormat::Format(time, "d", "zh-Hans"), "2023/11/14");
    EXPECT_EQ(DateFormat::Format(time, "d", "de"), "14.11.23");
    EXPECT_EQ(DateFormat::Format(time, "g", "zh-Hans"), "2023/11/14 22:13");
    EXPECT_EQ(DateFormat::Format(time, "t", "de"), "22:13");
    // The character before PM is a narrow no-break space, not an ordinary one.
    EXPECT_EQ(DateFormat::Format(time, "g", "en"), "11/14/23, 10:13\u202fPM");
    DateFormat::SetTimeZone("Asia/Shanghai");
    // Shanghai is eight hours ahead of UTC, so 22:13 becomes 06:13 and the date moves on to the
    // 15th.
    EXPECT_EQ(DateFormat::Format(time, "g", "zh-Hans"), "2023/11/15 06:13");
    DateFormat::SetTimeZone({});
}

}  // namespace
