/*
 * Draws text, lines, ellipses and blocks into an RGB image by blending ink over what is already
 * there. Width and Write share one shaping pass, so a string measures exactly as wide as it is
 * written, which Centred relies on. Glyph shapes come from the alpha of the font atlas. Every
 * shape ends in Blend, which drops pixels outside the image, so callers need not clip.
 */
#include "ink_writer.h"

#include "engine/core/utf8.h"
#include "engine/ui/font_library.h"

#include <algorithm>

namespace {
/// Calls `glyph(face, shaped glyph, pen)` for each glyph of `text`, its pen in pixels from the start, a
/// run for each stretch of characters that one face draws; returns the whole advance.
template <typename Visit>
float Shape(std::string_view utf8, int pixels, bool bold, Visit glyph) {
    FontLibrary& fonts = FontLibrary::Main();
    const std::u32string text = Utf8::Decode(utf8);
    std::vector<ShapedGlyph> shaped;
    float pen = 0;
    for (size_t from = 0; from < text.size();) {
        const int face = fonts.FaceFor(text[from], bold ? 1 : 0);
        // The first character joins the run untested, so each pass moves on by at least one. If
        // only the third of four characters needs another face, the runs are [0, 2), [2, 3) and
        // [3, 4).
        size_t to = from + 1;
        while (to < text.size() && fonts.FaceFor(text[to], bold ? 1 : 0) == face) ++to;
        shaped.clear();
        fonts.Shape(text, from, to, face, shaped);
        for (const ShapedGlyph& g : shaped) {
            glyph(face, g, pen);
            // Advances are fractions of the text size: 0.5 at 24 pixels moves the pen by 12.
            pen += g.advance * static_cast<float>(pixels);
        }
        from = to;
    }
    return pen;
}
}  // namespace

bool InkWriter::Ready() { return FontLibrary::Main().HasFaces(); }

float InkWriter::Width(std::string_view text, int pixels, bool bold) const {
    return Shape(text, pixels, bold, [](int, const ShapedGlyph&, float) {});
}

float InkWriter::Write(std::string_view text, Vec2 at, int pixels, bool bold, const Vec3& ink, float opacity) {
    const auto draw = [&](int face, const ShapedGlyph& g, float pen) {
        const GlyphImage& image = FontLibrary::Main().Glyph(face, g.glyph, pixels, 0);
        if (image.empty) return;
        const UiAtlas::Page& page = UiAtlas::Main().Pages()[image.region.page];
        const IVec2 size = image.region.size;
        // The pen stays fractional and each glyph is rounded by itself, so rounding errors do not
        // add up along the line.
        const int left =
            static_cast<int>(std::lround(at.x + pen + g.offset.x * static_cast<float>(pixels))) + image.bearing.x;
        const int top = static_cast<int>(std::lround(at.y - g.offset.y * static_cast<float>(pixels))) - image.bearing.y;
        for (int row = 0; row < size.y; ++row)
            for (int column = 0; column < size.x; ++column) {
                const IVec2 p = image.region.origin + IVec2(column, row);
                const uint8_t alpha = page.rgba[(static_cast<size_t>(p.y) * UiAtlas::PageSize + p.x) * 4 + 3];
                // The atlas holds a glyph's rows bottom first while the image counts down from the
                // top, so row 0 lands on the glyph's lowest line.
                if (alpha) Blend(left + column, top + size.y - 1 - row, ink, opacity * alpha / 255.0f);
            }
    };
    return at.x + Shape(text, pixels, bold, draw);
}

void InkWriter::Centred(std::string_view text, Vec2 centre, int pixels, bool bold, const Vec3& ink) {
    Write(text, {centre.x - Width(text, pixels, bold) / 2, centre.y}, pixels, bold, ink);
}

void InkWriter::Line(Vec2 a, Vec2 b, float width, const Vec3& ink, float opacity) {
    const Vec2 low = glm::floor(glm::min(a, b) - width), high = glm::ceil(glm::max(a, b) + width);
    const Vec2 ab = b - a;
    for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Clamping to the segment rounds the ends; the floor under the divisor turns a stroke
            // with `a` equal to `b` into a dot.
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            // The edge fades over one pixel: a stroke 2 wide covers fully up to 0.5 from its
            // middle line and not at all from 1.5.
            const float cover = std::clamp(width / 2 + 0.5f - glm::length(p - (a + ab * t)), 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, ink, cover * opacity);
        }
}

void InkWriter::Ellipse(Vec2 centre, Vec2 radii, const Vec3& ink, float opacity) {
    for (int y = static_cast<int>(centre.y - radii.y) - 1; y <= static_cast<int>(centre.y + radii.y) + 1; ++y)
        for (int x = static_cast<int>(centre.x - radii.x) - 1; x <= static_cast<int>(centre.x + radii.x) + 1; ++x) {
            const Vec2 p = (Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre) / radii;
            // Scaling by the smaller radius turns the unit-circle distance into rough pixels, with
            // half cover on the outline itself. Both radii must be above zero, as `p` is divided
            // by them.
            const float cover = std::clamp((1 - glm::length(p)) * std::min(radii.x, radii.y) + 0.5f, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, ink, cover * opacity);
        }
}

void InkWriter::Block(Vec2 low, Vec2 high, const Vec3& ink, float opacity) {
    // Corners are cut to whole pixels and the high side is left out: 2 to 5 fills 2, 3 and 4, so
    // blocks sharing an edge do not overlap.
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) Blend(x, y, ink, opacity);
}

void InkWriter::Blend(int x, int y, const Vec3& ink, float cover) {
    if (x < 0 || y < 0 || x >= _image.size || y >= _image.size) return;
    uint8_t* pixel = &_image.rgb[static_cast<size_t>((y * _image.size + x) * 3)];
    for (int c = 0; c < 3; ++c) {
        const float under = static_cast<float>(pixel[c]) / 255.0f;
        // White under ink of 0.2 at half cover gives 0.6, stored as 153.
        pixel[c] = static_cast<uint8_t>(std::lround(Math::Clamp01(under + (ink[c] - under) * cover) * 255.0f));
    }
}
