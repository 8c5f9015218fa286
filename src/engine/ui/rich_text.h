// The markup that texts may carry: <b>, <color=#rrggbb[aa]>, <size=N> or <size=N%>, their closing tags,
// <br> and <sprite name=X>. Anything that is not a whole known tag is shown as it stands; a tag left
// open runs to the end of the text.
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <vector>

/// The look of a run of characters.
struct TextStyle {
    bool bold = false;
    std::optional<Color> color;  ///< None: the text's own colour.
    float sizeScale = 1;         ///< Times the text's font size.
    float alpha = 1;             ///< Times the colour's opacity.
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Text with markup resolved: the characters to show, each with its style, and the sprite names of
/// the U+FFFC characters that stand for inline sprites, in order.
struct RichText {
    static constexpr char32_t SpriteMark = 0xFFFC;

    std::u32string text;
    std::vector<uint16_t> styleOf;  ///< Per character, an index into `styles`.
    std::vector<TextStyle> styles;
    std::vector<std::string> sprites;

    /// `fontSize` turns absolute <size=N> into a scale. Without `markup` every character shows as is.
    static RichText Parse(const std::u32string& source, bool markup, bool bold, float fontSize);
};
