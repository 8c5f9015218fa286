// Lays shaped text out in a box: lines broken where the text allows (or inside a word that is wider
// than the box), aligned, sized automatically between two sizes when asked, and cut with an ellipsis
// when it overflows.
#pragma once

#include "engine/scene/authored.h"
#include "engine/ui/text_shaper.h"
#include "engine/ui/ui_rect.h"

#include <vector>

enum class TextOverflow : uint8_t { Overflow, Ellipsis, Truncate };
ENUM_NAMES(TextOverflow, Overflow, Ellipsis, Truncate)
enum class TextAlign : uint8_t { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };
ENUM_NAMES(TextVerticalAlign, Top, Middle, Bottom)

struct TextLayoutParams {
    UiRect box;
    float fontSize = 24;
    bool autoSize = false;
    float minSize = 10, maxSize = 24;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 1;       ///< Times the font's line height.
    float characterSpacing = 0;  ///< Hundredths of an em added after each character.
};

struct PlacedItem {
    const TextItem* item = nullptr;
    Vec2 pen{0, 0};  ///< Baseline position in the box's units.
    float size = 0;  ///< The font size it is drawn at.
};

struct TextLayoutResult {
    std::vector<PlacedItem> placed;
    float fontSize = 0;  ///< The size chosen.
    Vec2 extent{0, 0};   ///< Width of the widest line and height of all lines.
    int lines = 0;
    bool cut = false;  ///< Something did not fit and was left out.
};

namespace TextLayout {
TextLayoutResult Arrange(const ShapedText& shaped, const TextLayoutParams& params, const FontMetrics& metrics);
/// The width and height the text takes at `fontSize` with no box to fit: for layout groups.
Vec2 Measure(const ShapedText& shaped, float fontSize, float characterSpacing, float lineSpacing,
             const FontMetrics& metrics);
}  // namespace TextLayout
