// Text as the player reads it: mixed scripts in one line, breaking, cutting, markup and bad input.
#include "engine/core/utf8.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_layout.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <set>

namespace {
ShapedText ShapeText(const std::string& text, bool markup = true) {
    return ShapedText::Shape(RichText::Parse(Utf8::Decode(text), markup, false, 20), FontLibrary::Main());
}

// The result's placed items point into `shaped`, so a test that reads them must keep the shaped
// text alive as long as the result. Line metrics come from face 0, whatever faces the characters
// use.
TextLayoutResult Lay(const ShapedText& shaped, UiRect box, bool wrap, TextOverflow overflow) {
    TextLayoutParams params;
    params.box = box;
    params.fontSize = 20;
    params.wrap = wrap;
    params.overflow = overflow;
    return TextLayout::Arrange(shaped, params, FontLibrary::Main().Metrics(0));
}
}  // namespace

TEST(TextTest, EnglishChineseAndTheRubleSignShapeInOneLineWithoutMissingGlyphs) {
    const ShapedText shaped = ShapeText("Price 10 ₽ 价格");
    // One item per character is asserted first: a character dropped in shaping would otherwise
    // leave the loop below with nothing to fault.
    ASSERT_EQ(shaped.items.size(), shaped.rich.text.size());
    std::set<int> faces;
    for (const TextItem& item : shaped.items) {
        EXPECT_NE(item.glyph, 0u) << "character " << item.charIndex << " has no glyph";
        faces.insert(item.face);
    }
    EXPECT_EQ(faces.size(), 2u) << "Latin and the ruble sign in one face, Chinese in another";
}

TEST(TextTest, LinesBreakBetweenWordsAndBetweenIdeographs) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // At size 20 an ideograph is 20 wide, so a width of 45 takes two (40) but not three (60), and
    // eight make four lines. A width of 80 holds one Latin word at a time, and the newline breaks
    // a line that had room to spare.
    for (const Case& c : {Case{"alpha beta gamma delta", 80, 4}, Case{"价格价格价格价格", 45, 4},
                          Case{"alpha beta", 400, 1}, Case{"one\ntwo", 400, 2}}) {
        // The shaped text is a temporary that ends with this statement, so just the line count and
        // extent are read afterwards, not the placed items.
        const TextLayoutResult result = Lay(ShapeText(c.text), {0, 0, c.width, 500}, true, TextOverflow::Overflow);
        EXPECT_EQ(result.lines, c.lines) << c.text;
        EXPECT_LE(result.extent.x, c.width + 0.5f) << c.text;
    }
}

TEST(TextTest, AChineseWordStaysOnOneLineAtEveryWidth) {
    struct Case {
        const char* text;
        const char* word;
    };
    for (const Case& c : {Case{"另一指在空白区滑动瞄准滑道，抬起后点「投掷」。", "投掷"},
                          Case{"点「吸附」托住净薯，再点一次关闭吸附。", "吸附"},
                          Case{"对准生薯箱后点「倒入」。", "倒入"}, Case{"把土豆扔进生薯箱", "土豆"}}) {
        const ShapedText shaped = ShapeText(c.text);
        // Searched in the decoded text, since an item's charIndex counts characters: 土豆 is at 1
        // there, but at byte 3 in UTF-8. These texts hold no tags, so the places match those in
        // the shaped text.
        const size_t first = Utf8::Decode(c.text).find(Utf8::Decode(c.word));
        ASSERT_NE(first, std::u32string::npos) << c.text;
        // From the width of a bracketed word with its punctuation (「倒入」。, five ems): in less, some break
        // inside must be made.
        for (float width = 100; width <= 400; width += 5) {
            const TextLayoutResult result = Lay(shaped, {0, 0, width, 900}, true, TextOverflow::Overflow);
            std::vector<float> rows;
            for (const PlacedItem& placed : result.placed) {
                const uint32_t at = placed.item->charIndex;
                if (at >= first && at < first + Utf8::Decode(c.word).size()) rows.push_back(placed.pen.y);
            }
            // Without this count, a word that lost a character would still show a single row and
            // pass the next check.
            ASSERT_EQ(rows.size(), Utf8::Decode(c.word).size()) << c.text;
            EXPECT_EQ(std::set<float>(rows.begin(), rows.end()).size(), 1u)
                << c.word << " splits across lines at a width of " << width;
        }
    }
}

TEST(TextTest, OverflowIsCutWithAnEllipsisThatFits) {
    const ShapedText shaped = ShapeText("A rather long directive for the peeling hall");
    const TextLayoutResult result = Lay(shaped, {0, 0, 120, 30}, false, TextOverflow::Ellipsis);
    ASSERT_TRUE(result.cut);
    // Compared by address: the dots are the shaped text's own ellipsis item, placed after the last
    // character kept.
    EXPECT_EQ(result.placed.back().item, &shaped.ellipsis);
    EXPECT_LE(result.extent.x, 120.5f);
}

TEST(TextTest, AutoSizeShrinksToFitAndStaysWithinItsBounds) {
    const ShapedText shaped = ShapeText("Requisition of the better knife");
    TextLayoutParams params;
    params.box = {0, 0, 150, 30};
    params.autoSize = true;
    params.minSize = 9;
    params.maxSize = 24;
    params.wrap = false;
    const TextLayoutResult result = TextLayout::Arrange(shaped, params, FontLibrary::Main().Metrics(0));
    EXPECT_LT(result.fontSize, 24);
    EXPECT_GE(result.fontSize, 9);
    EXPECT_LE(result.extent.x, 150.5f);
}

TEST(TextTest, MarkupStylesRunsAndBrokenTagsShowAsText) {
    struct Case {
        const char* source;
        const char32_t* shown;
    };
    // A tag the parser cannot use stays in the text letter for letter: unclosed, unknown, or with
    // bad digits, such as one hex digit for alpha. A sprite becomes the single character U+FFFC,
    // which holds its place in the line.
    for (const Case& c : {Case{"<b>Bold</b> plain", U"Bold plain"}, Case{"<color=#ff0000>red", U"red"},
                          Case{"a <b unclosed", U"a <b unclosed"}, Case{"<wobble>x</wobble>", U"<wobble>x</wobble>"},
                          Case{"<color=#zz>x", U"<color=#zz>x"}, Case{"1<br>2", U"1\n2"},
                          Case{"key <sprite name=\"south\"> go", U"key \uFFFC go"},
                          Case{"<alpha=#99>dim</alpha>", U"dim"}, Case{"<alpha=#9>x", U"<alpha=#9>x"}}) {
        EXPECT_EQ(RichText::Parse(Utf8::Decode(c.source), true, false, 20).text, c.shown) << c.source;
    }
    // styleOf is indexed by the shown text, here xyz, so 0 is the x before the tag and 2 is the z
    // at the end.
    const RichText open = RichText::Parse(Utf8::Decode("x<b>yz"), true, false, 20);
    EXPECT_FALSE(open.styles[open.styleOf[0]].bold);
    EXPECT_TRUE(open.styles[open.styleOf[2]].bold) << "a tag left open runs to the end";
    const RichText dim = RichText::Parse(Utf8::Decode("a<alpha=#99>b"), true, false, 20);
    EXPECT_FLOAT_EQ(dim.styles[dim.styleOf[1]].alpha, 0x99 / 255.0f);
}

TEST(TextTest, TenThousandCharactersLayOutAndCutWithinTheirBox) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += i % 2 ? "peel 价格 " : "₽ potato ";
    const ShapedText shaped = ShapeText(text);
    const TextLayoutResult result = Lay(shaped, {0, 0, 300, 200}, true, TextOverflow::Ellipsis);
    EXPECT_TRUE(result.cut);
    EXPECT_LE(result.extent.y, 200.5f);
    // More than three lines shows that the text wrapped and was cut by the box's height, not on
    // its first line.
    EXPECT_GT(result.lines, 3);
}

TEST(TextTest, AMissingFontIsOneErrorNamingItsPackage) {
    LogCapture log;
    FontLibrary fonts(std::vector<FontSpec>{{"Marvolk Absent Sans", "fonts-marvolk-absent"}});
    EXPECT_FALSE(fonts.HasFaces());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Problems()[0].find("fonts-marvolk-absent"), std::string::npos) << log.Problems()[0];
    std::vector<ShapedGlyph> glyphs;
    // With no faces loaded, choosing a face and shaping with it must still return and leave the
    // output empty.
    fonts.Shape(U"text", 0, 4, fonts.FaceFor(U't', 0), glyphs);
    EXPECT_TRUE(glyphs.empty());
}
