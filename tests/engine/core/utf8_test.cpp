#include "engine/core/utf8.h"

#include <gtest/gtest.h>

// Text on screen and strings read from saves share one rule: each maximal broken part of a sequence is
// one replacement, and the well-formed bytes around it come through untouched.
TEST(Utf8Test, EachBrokenPartBecomesOneReplacementWhetherDecodedOrRepaired) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},  // an overlong slash: neither byte can start it
        {"\xE4\xBB", U"\uFFFD"},        // cut short at the end
        {"\xE4\xBB"
         "x",
         U"\uFFFDx"},                                       // cut short before an ASCII byte, which is kept
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate half
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE4\xBB\xB7 \xF0\x9F\xA5\x94", U"价 \U0001F954"},
        {"", U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded);
        bool repaired = false;
        EXPECT_EQ(Utf8::Repair(c.bytes, repaired), Utf8::Encode(c.decoded));
        EXPECT_EQ(repaired, c.decoded.find(Utf8::Replacement) != std::u32string::npos);
        EXPECT_EQ(Utf8::Decode(Utf8::Encode(c.decoded)), c.decoded);
    }
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}
