/*
 * Fills numbered placeholders in text patterns and compares the result with the expected string.
 * Each row carries its own locale, because an argument's number or date format is applied in that
 * locale before the text is padded.
 */
#include "engine/locale/text_format.h"

#include "engine/locale/date_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextCase {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* locale;
    const char* expected;
};

TEST(TextFormatTest, PlaceholdersAreFilledAsTheTablesWriteThem) {
    // The two rows with a date rely on this zone; in another one the expected day and time could
    // differ.
    DateFormat::SetTimeZone("UTC");
    const auto shiftStart = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    // Width counts characters, not bytes: 土豆 is two characters in six bytes, so {0,-4} adds two
    // spaces after it. A positive width pads in front. Width is a minimum, so 1,234 with width 3
    // is not cut.
    const TextCase cases[] = {
        {"{0} raw", {7}, "en", "7 raw"},
        {"生土豆 {0}", {7}, "zh-Hans", "生土豆 7"},
        {"Level {0}/{1}", {2, 5}, "en", "Level 2/5"},
        {"{1}, then {0}", {"first", "second"}, "en", "second, then first"},
        {"{0:N0} / {1:N0}", {1234, 2500}, "en", "1,234 / 2,500"},
        {"{0:N2}", {1234.5}, "de", "1.234,50"},
        {"{0:P0} peeled", {0.35f}, "zh-Hans", "35% peeled"},
        {"{0:0.0}", {99.25}, "en", "99.2"},
        {"{0}", {0.1f}, "en", "0.1"},
        {"{0}", {true}, "en", "True"},
        {"{0:d}", {shiftStart}, "zh-Hans", "2023/11/14"},
        {"{0} · {1:g}", {"Slot 1", shiftStart}, "zh-Hans", "Slot 1 · 2023/11/14 22:13"},
        {"[{0,5}]", {"ab"}, "en", "[   ab]"},
        {"[{0,-4}]", {"土豆"}, "zh-Hans", "[土豆  ]"},
        {"[{0,3:N0}]", {1234}, "en", "[1,234]"},
        // Braces: doubled ones are literal, and what is not a placeholder stays as written.
        {"{{0}} is {0}", {1}, "en", "{0} is 1"},
        {"{2} has no argument", {1}, "en", "{2} has no argument"},
        {"{0", {1}, "en", "{0"},
        {"{x} {-1} {0,wide}", {1}, "en", "{x} {-1} {0,wide}"},
        {"a } b", {1}, "en", "a } b"},
        {"{0,100000}", {1}, "en", "{0,100000}"},
        // Without arguments a text is given back untouched, to be formatted later.
        {"存档 {0}", {}, "zh-Hans", "存档 {0}"},
        {"{{ and }}", {}, "en", "{{ and }}"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, c.args, c.locale), c.expected) << c.pattern;
    DateFormat::SetTimeZone({});
}

}  // namespace
