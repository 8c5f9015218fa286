/*
 * Shapes rich text in one forward pass over its characters. The break table is worked out first,
 * from the whole text; then newlines and sprite marks become items of their own, and the runs
 * between them go to the font library, cut where the style or the chosen face changes. ICU counts
 * UTF-16 units while the rest counts characters, so `LineBreaks` builds the map that `Bounds`
 * reads for both the line and the word iterator.
 */
#include "engine/ui/text_shaper.h"

#include "engine/ui/inline_sprites.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

namespace {
bool IsHan(char32_t c) { return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_SCRIPT) == USCRIPT_HAN; }

/// The places that `iterator` reports in `utf16`, as character indices through `charAt`.
std::vector<uint8_t> Bounds(icu::BreakIterator& iterator, const icu::UnicodeString& utf16,
                            const std::vector<uint32_t>& charAt) {
    // The last entry of `charAt` is the character count, so the table has one slot per character
    // and one for the end. `charAt` must therefore hold at least that entry.
    std::vector<uint8_t> bounds(charAt.back() + 1, 0);
    iterator.setText(utf16);
    // `next` moves past the start of the text before it reports, so entry 0 stays 0; the end of
    // the text is reported and marked.
    for (int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next()) {
        bounds[charAt[static_cast<size_t>(at)]] = 1;
    }
    return bounds;
}

bool HasIdeographPair(const std::u32string& text) {
    for (size_t i = 1; i < text.size(); ++i)
        if (IsHan(text[i - 1]) && IsHan(text[i])) return true;
    return false;
}

/// Takes out the breaks between two ideographs of one Chinese word, as ICU's dictionary divides them (土豆,
/// 投掷), and inside a term in corner brackets, the name of a control (「倒入」): the line breaks before or
/// after the word instead.
void KeepChineseWordsWhole(const std::u32string& text, std::vector<uint8_t>& breaks,
                           const std::vector<uint8_t>& words) {
    // The bracket state follows the character before `i`, so the places just outside the brackets
    // keep what ICU gave them.
    bool quoted = false;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == U'「') quoted = true;
        if (text[i - 1] == U'」') quoted = false;
        // A zero in `words` means the dictionary saw no boundary there. For 土豆 as one word,
        // `words[1]` is 0, so `breaks[1]` is cleared. With an empty `words`, only bracketed terms
        // are kept whole.
        if (IsHan(text[i - 1]) && IsHan(text[i]) && (quoted || (!words.empty() && !words[i]))) breaks[i] = 0;
    }
}

std::vector<uint8_t> LineBreaks(const std::u32string& text) {
    // Even an empty text gets the entry for one past its end, so the table is never empty.
    if (text.empty()) return std::vector<uint8_t>(1, 0);
    // ICU works in UTF-16; map each of its offsets back to a character index.
    icu::UnicodeString utf16;
    std::vector<uint32_t> charAt;
    for (size_t i = 0; i < text.size(); ++i) {
        const int32_t before = utf16.length();
        utf16.append(static_cast<UChar32>(text[i]));
        // A character above U+FFFF takes two units, and both map to it: "a", such a character and
        // "b" give 0, 1, 1, 2, and the end entry makes it 0, 1, 1, 2, 3.
        for (int32_t unit = before; unit < utf16.length(); ++unit) charAt.push_back(static_cast<uint32_t>(i));
    }
    charAt.push_back(static_cast<uint32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lines(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    // Without a line iterator no place allows a break, but newlines still become `LineBreak`
    // items, since `Shape` finds those itself.
    if (U_FAILURE(status) || !lines) return std::vector<uint8_t>(text.size() + 1, 0);
    std::vector<uint8_t> breaks = Bounds(*lines, utf16, charAt);
    // Only a text with two ideographs side by side has a word to keep whole, and needs the dictionary.
    if (!HasIdeographPair(text)) return breaks;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getSimplifiedChinese(), status));
    KeepChineseWordsWhole(text, breaks,
                          U_SUCCESS(status) && words ? Bounds(*words, utf16, charAt) : std::vector<uint8_t>{});
    return breaks;
}

// Width in ems from the picture's proportions: 64 by 32 pixels give 2 * 1.1 + 0.1 = 2.3. Raising
// each side to at least one pixel keeps the division from meeting a zero height. An unknown sprite
// takes no width.
float SpriteAdvance(const RichText& rich, int sprite) {
    const Sprite* found = sprite < int(rich.sprites.size()) ? InlineSprites::Find(rich.sprites[sprite]) : nullptr;
    if (!found) return 0;
    const Vec2 size = Vec2(glm::max(found->PixelSize(), IVec2(1)));
    return size.x / size.y * 1.1f + 0.1f;
}
}  // namespace

ShapedText ShapedText::Shape(RichText rich, FontLibrary& fonts, std::string_view family) {
    ShapedText out;
    out.breakBefore = LineBreaks(rich.text);
    const std::u32string& text = rich.text;
    std::vector<ShapedGlyph> glyphs;
    int spriteIndex = 0;
    size_t i = 0;
    while (i < text.size()) {
        const uint16_t style = rich.styleOf[i];
        if (text[i] == U'\n' || text[i] == RichText::SpriteMark) {
            TextItem item;
            item.charIndex = static_cast<uint32_t>(i);
            item.style = style;
            if (text[i] == U'\n') {
                item.kind = TextItem::Kind::LineBreak;
            } else {
                item.kind = TextItem::Kind::Sprite;
                // Marks carry no name; the first takes sprite 0, the next sprite 1, so the names
                // must stand in the order of the marks.
                item.sprite = spriteIndex++;
                item.advance = SpriteAdvance(rich, item.sprite);
            }
            out.items.push_back(item);
            ++i;
            continue;
        }
        const int weight = rich.styles[style].bold ? 1 : 0;
        const int face = fonts.FaceFor(text[i], weight, family);
        // The run starts with one character already taken, so `end` is past `i` and the loop moves
        // forward even when shaping yields no glyph.
        size_t end = i + 1;
        while (end < text.size() && rich.styleOf[end] == style && text[end] != U'\n' &&
               text[end] != RichText::SpriteMark && fonts.FaceFor(text[end], weight, family) == face) {
            ++end;
        }
        glyphs.clear();
        fonts.Shape(text, i, end, face, glyphs);
        for (const ShapedGlyph& glyph : glyphs) {
            out.items.push_back(
                {TextItem::Kind::Glyph, glyph.glyph, face, glyph.cluster, style, -1, glyph.advance, glyph.offset});
        }
        i = end;
    }
    glyphs.clear();
    const std::u32string dots = U"\u2026";
    const int face = fonts.FaceFor(dots[0], 0, family);
    fonts.Shape(dots, 0, 1, face, glyphs);
    // If the face gives no glyph, `ellipsis` keeps its defaults, with face -1 and advance 0.
    if (!glyphs.empty()) out.ellipsis = {TextItem::Kind::Glyph, glyphs[0].glyph, face, 0, 0, -1, glyphs[0].advance, {}};
    // Moved last, because `text` refers into `rich` throughout the walk.
    out.rich = std::move(rich);
    return out;
}
