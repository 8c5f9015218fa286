// Turns resolved rich text into shaped items once, at a size of one em, with the places where a line
// may break (by the Unicode line-breaking rules, never inside a Chinese word), so that a text is laid out
// at any size without being shaped again.
#pragma once

#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"

#include <vector>

struct TextItem {
    enum class Kind : uint8_t { Glyph, Sprite, LineBreak };
    Kind kind = Kind::Glyph;
    uint32_t glyph = 0;
    int face = -1;
    uint32_t charIndex = 0;
    uint16_t style = 0;
    int sprite = -1;    ///< Index into the rich text's sprite names.
    float advance = 0;  ///< Ems at the style's size.
    Vec2 offset{0, 0};
};

struct ShapedText {
    RichText rich;
    std::vector<TextItem> items;
    /// Per character (and one past the end): a line may break before it.
    std::vector<uint8_t> breakBefore;
    /// The ellipsis "…" in the regular face, for cut lines.
    TextItem ellipsis;

    /// Shapes with the faces of `family` first where they draw a character, then the rest of the chain.
    static ShapedText Shape(RichText rich, FontLibrary& fonts, std::string_view family = {});
};
