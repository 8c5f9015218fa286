/*
 * Keeps a text's shaping and layout cached and turns them into mesh rectangles. Setters mark what
 * is stale, and the work waits until Layout, PreferredSize or Build asks for it. Shaped parses and
 * shapes again when _shapeDirty is set, Layout arranges again when the shaping or a layout
 * parameter has changed, and Build draws the placed items through Emit. Writing the words, font or
 * bold fields directly does not mark the shaping stale; their setters do.
 */
#include "engine/ui/text.h"

#include "engine/core/utf8.h"
#include "engine/ui/inline_sprites.h"
#include "engine/ui/ui_box.h"

#include <cmath>

namespace {
// Decides whether a cached layout still holds, so a parameter that affects layout must be compared
// here or its changes go unseen.
bool SameParams(const TextLayoutParams& a, const TextLayoutParams& b) {
    return a.box == b.box && a.fontSize == b.fontSize && a.autoSize == b.autoSize && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.wrap == b.wrap && a.overflow == b.overflow && a.align == b.align &&
           a.verticalAlign == b.verticalAlign && a.lineSpacing == b.lineSpacing &&
           a.characterSpacing == b.characterSpacing;
}
}  // namespace

Text::Text() { raycastTarget = false; }

Event<Text&>& Text::Changed() {
    static Event<Text&> changed;
    return changed;
}

void Text::Enabled() {
    Graphic::Enabled();
    Changed().Raise(*this);
}

void Text::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    _shapeDirty = true;
    SetDirty();
    Changed().Raise(*this);
}

void Text::SetFont(const std::string& family) {
    if (family == font) return;
    font = family;
    _shapeDirty = true;
    SetDirty();
    Changed().Raise(*this);
}

void Text::SetFontSize(float value) {
    if (value == fontSize) return;
    fontSize = value;
    // Absolute size tags are parsed into scales of the font size: <size=48> is 2 at size 24 but 1
    // at 48, so the text must be parsed again.
    _shapeDirty = true;
    SetDirty();
}

// Needs no new shaping, since Layout sees the changed parameters by itself.
void Text::SetAutoSize(float low, float high) {
    autoSize = true;
    minSize = low;
    maxSize = high;
    SetDirty();
}

void Text::SetBold(bool value) {
    if (value == bold) return;
    bold = value;
    _shapeDirty = true;
    SetDirty();
}

void Text::SetOutline(float width, const Color& outline) {
    outlineWidth = width;
    outlineColor = outline;
    SetDirty();
}

const ShapedText& Text::Shaped() {
    if (_shapeDirty || !_shaped) {
        _shaped =
            ShapedText::Shape(RichText::Parse(Utf8::Decode(text), richText, bold, fontSize), FontLibrary::Main(), font);
        _shapeDirty = false;
        // The layout's placed items point into the shaped text, so it must go when that is
        // replaced.
        _layout.reset();
        ++_shapes;
    }
    return *_shaped;
}

TextLayoutParams Text::Params(const UiRect& rect) const {
    return {rect,     fontSize, autoSize,      minSize,     maxSize,         wrap,
            overflow, align,    verticalAlign, lineSpacing, characterSpacing};
}

const TextLayoutResult& Text::Layout() {
    const ShapedText& shaped = Shaped();
    const UiBox* rect = Rect();
    const TextLayoutParams params = Params(rect ? rect->Rect() : UiRect{});
    if (!_layout || !SameParams(params, _laidOut)) {
        // Line metrics come from the face found for 'A', whatever faces the other characters use.
        _layout =
            TextLayout::Arrange(shaped, params, FontLibrary::Main().Metrics(FontLibrary::Main().FaceFor(U'A', 0)));
        _laidOut = params;
        ++_layouts;
    }
    return *_layout;
}

Vec2 Text::PreferredSize() {
    return TextLayout::Measure(Shaped(), fontSize, characterSpacing, lineSpacing,
                               FontLibrary::Main().Metrics(FontLibrary::Main().FaceFor(U'A', 0)));
}

void Text::Build(UiMesh& mesh, const UiRect&, const UiBuildContext& context) {
    const TextLayoutResult& layout = Layout();
    const float ppu = std::max(context.pixelsPerUnit, 0.01f);
    const Color fill = DrawColor();
    if (outlineWidth > 0) {
        // A width of 0.5 at font size 40 and one pixel per unit gives 4 pixels; thin outlines
        // still get one.
        const int outline = std::max(1, int(std::lround(outlineWidth * 0.2f * layout.fontSize * ppu)));
        Color ink = outlineColor;
        ink.a *= fill.a;
        // All outlines go in before the first fill, so that no outline covers a neighbouring
        // glyph.
        for (const PlacedItem& placed : layout.placed) Emit(mesh, placed, ppu, outline, ink);
    }
    for (const PlacedItem& placed : layout.placed) {
        // _shaped holds a value here because Layout has just gone through Shaped.
        const TextStyle& style = _shaped->rich.styles[placed.item->style];
        Color ink = style.color.value_or(fill);
        // A style's own colour must still fade with the text; without one, `ink` is the fill and
        // already has that opacity.
        if (style.color) ink.a *= fill.a;
        ink.a *= style.alpha;
        Emit(mesh, placed, ppu, 0, ink);
    }
}

void Text::Emit(UiMesh& mesh, const PlacedItem& placed, float pixelsPerUnit, int outline, const Color& ink) {
    const TextItem& item = *placed.item;
    if (item.kind == TextItem::Kind::Sprite) {
        if (outline > 0 || item.sprite >= int(_shaped->rich.sprites.size())) return;
        const Sprite* sprite = InlineSprites::Find(_shaped->rich.sprites[item.sprite]);
        if (!sprite) return;
        // The sprite leaves a twentieth of an em free on each side: at size 20 and advance 1.2 it
        // is 22 wide within 24.
        const float height = placed.size * 1.1f, width = item.advance * placed.size - placed.size * 0.1f;
        const UiRect area{placed.pen.x + placed.size * 0.05f, placed.pen.y - placed.size * 0.22f, width, height};
        // White keeps the sprite's own colours; it takes just the opacity from the text.
        mesh.AddRect(area, sprite->Region().uvMin, sprite->Region().uvMax, Color{1, 1, 1, ink.a},
                     sprite->Region().page);
        return;
    }
    const int pixels = int(std::lround(placed.size * pixelsPerUnit));
    const GlyphImage& glyph = FontLibrary::Main().Glyph(item.face, item.glyph, pixels, outline);
    if (glyph.empty) return;
    // The glyph's corner lands on a whole screen pixel, so a glyph drawn at its own pixel size stays sharp.
    const UiBox* rect = Rect();
    const UiPlacement placement = rect ? rect->Placement() : UiPlacement{};
    // The floor keeps a box scaled to zero from causing a division by zero below.
    const Vec2 scale = glm::max(glm::abs(placement.scale), Vec2(0.001f));
    const Vec2 penOnScreen = (placement.Apply(placed.pen + item.offset * placed.size)) * pixelsPerUnit;
    // bearing.y reaches from the pen to the glyph's top, so taking off the height gives the lower
    // corner: 14 - 18 puts it 4 pixels below the baseline.
    const Vec2 cornerOnScreen = glm::round(penOnScreen + Vec2(glyph.bearing.x, glyph.bearing.y - glyph.region.size.y));
    // Takes the rounded corner back into the box's own units. With 2 pixels per unit, offset 10
    // and scale 1, pixel 101 becomes 40.5.
    const Vec2 low = (cornerOnScreen / pixelsPerUnit - placement.offset) / scale;
    const UiRect area{low.x, low.y, glyph.region.size.x / pixelsPerUnit / scale.x,
                      glyph.region.size.y / pixelsPerUnit / scale.y};
    mesh.AddRect(area, glyph.region.uvMin, glyph.region.uvMax, ink, glyph.region.page);
}
