// A text on a canvas: shaped once per change of its words, laid out once per change of its box, and
// drawn from glyphs rasterised at the size they appear on the screen, so it is sharp at any window size.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <optional>
#include <string>

class Text : public Graphic {
public:
    static constexpr const char* DefaultFont = "Noto Sans";

    std::string text;
    /// The family tried first for each character; the rest of the game's fonts draw what it lacks.
    std::string font = DefaultFont;
    float fontSize = 24;
    bool autoSize = false;
    float minSize = 10, maxSize = 24;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 1;
    float characterSpacing = 0;  ///< Hundredths of an em.
    float outlineWidth = 0;      ///< 0 to 1: up to a fifth of an em of outline around each glyph.
    Color outlineColor{0, 0, 0, 1};
    AUTHORED_EXTENDS(Text, Graphic, text, font, fontSize, autoSize, minSize, maxSize, bold, richText, wrap, overflow,
                     align, verticalAlign, lineSpacing, characterSpacing, outlineWidth, outlineColor)

    Text();

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    void SetFont(const std::string& family);
    void SetFontSize(float value);
    void SetAutoSize(float low, float high);
    void SetBold(bool value);
    void SetOutline(float width, const Color& outline);

    /// The layout at the current box; laid out now if needed.
    const TextLayoutResult& Layout();
    /// Width and height of the text on one line per paragraph at `fontSize`.
    Vec2 PreferredSize();
    uint64_t ShapeCount() const { return _shapes; }

    /// Raised whenever a text's words or font change, and when a text comes alive: for whoever must
    /// restyle texts as they appear. Handlers only take note; they must not change texts here.
    static Event<Text&>& Changed();
    uint64_t LayoutCount() const { return _layouts; }

private:
    void Enabled() override;
    void Build(UiMesh& mesh, const UiRect& rect, const UiBuildContext& context) override;
    bool SnapsToPixels() const override { return true; }
    const ShapedText& Shaped();
    TextLayoutParams Params(const UiRect& rect) const;
    void Emit(UiMesh& mesh, const PlacedItem& placed, float pixelsPerUnit, int outline, const Color& ink);

    std::optional<ShapedText> _shaped;
    std::optional<TextLayoutResult> _layout;
    TextLayoutParams _laidOut;
    bool _shapeDirty = true, _layoutDirty = true;
    uint64_t _shapes = 0, _layouts = 0;
};
