/*
 * Paints shapes by turning each one's geometry into a signed distance function and handing it to
 * Fill, the one place that writes pixels. Fill blends over what the image already holds, so the
 * order of calls is the stacking order.
 */
#include "glyph_canvas.h"

#include <algorithm>
#include <cmath>

namespace {
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // The floor under the divisor covers a segment whose ends coincide: t becomes 0 and the result
    // is the distance to that point.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

void GlyphCanvas::Fill(const std::function<float(Vec2)>& distance, Color color) {
    for (int y = 0; y < _side; ++y) {
        for (int x = 0; x < _side; ++x) {
            // Distance is taken at the pixel's centre: -0.5 or less covers it fully, 0 covers
            // half, 0.5 or more nothing.
            const float cover = std::clamp(0.5f - distance({float(x) + 0.5f, float(y) + 0.5f}), 0.0f, 1.0f) * color.a;
            // Past this test `alpha` is above zero, which the division below relies on.
            if (cover <= 0) continue;
            uint8_t* pixel = &_image.rgba[(size_t(y) * size_t(_side) + size_t(x)) * 4];
            // Colour is stored unmultiplied by alpha. Half cover over a pixel of alpha 0.5 gives
            // 0.5 + 0.5 * 0.5 = 0.75, and the mixed channels are divided by that.
            const float under = float(pixel[3]) / 255.0f, alpha = cover + under * (1 - cover);
            const float channels[3] = {color.r, color.g, color.b};
            for (int i = 0; i < 3; ++i) {
                const float mixed = (channels[i] * cover + float(pixel[i]) / 255.0f * under * (1 - cover)) / alpha;
                pixel[i] = uint8_t(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
            }
            pixel[3] = uint8_t(std::lround(alpha * 255));
        }
    }
}

void GlyphCanvas::Disc(Vec2 centre, float radius, Color color) {
    Fill([=](Vec2 p) { return glm::length(p - centre) - radius; }, color);
}

void GlyphCanvas::Ring(Vec2 centre, float radius, float width, Color color) {
    // The width straddles the radius, half inside and half outside.
    Fill([=](Vec2 p) { return std::fabs(glm::length(p - centre) - radius) - width / 2; }, color);
}

void GlyphCanvas::Arc(Vec2 centre, float radius, float width, float from, float to, Color color) {
    const auto at = [&](float degrees) {
        return centre + radius * Vec2(std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad));
    };
    const Vec2 a = at(from), b = at(to);
    Fill(
        [=](Vec2 p) {
            // atan2 ends at 180 degrees, so angles below `from` are raised by whole turns. In an
            // arc from 170 to 190, a point at -175 becomes 185 and counts as inside.
            float angle = std::atan2(p.y - centre.y, p.x - centre.x) * Math::RadToDeg;
            while (angle < from) angle += 360;
            if (angle <= to) return std::fabs(glm::length(p - centre) - radius) - width / 2;
            // Outside the sweep the nearer end point counts, which makes each end a disc as wide
            // as the stroke.
            return std::min(glm::length(p - a), glm::length(p - b)) - width / 2;
        },
        color);
}

void GlyphCanvas::Segment(Vec2 a, Vec2 b, float width, Color color) {
    Fill([=](Vec2 p) { return SegmentDistance(p, a, b) - width / 2; }, color);
}

void GlyphCanvas::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    // Corners may come in either order: the sign flips the edge tests below for a clockwise
    // triangle.
    const float winding = Cross(b - a, c - a) < 0 ? -1.0f : 1.0f;
    Fill(
        [=](Vec2 p) {
            const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
            const bool inside = winding * Cross(b - a, p - a) >= 0 && winding * Cross(c - b, p - b) >= 0 &&
                                winding * Cross(a - c, p - c) >= 0;
            return inside ? -edge : edge;
        },
        color);
}

void GlyphCanvas::Box(Vec2 centre, Vec2 half, float corner, Color color) {
    Fill(
        [=](Vec2 p) {
            // `half` includes the rounding. With half (10, 6) and corner 2, the offset (10, 0)
            // gives q = (2, -4) and a distance of 2 + 0 - 2 = 0, right on the edge.
            const Vec2 q = glm::abs(p - centre) - half + Vec2(corner);
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
        },
        color);
}

void GlyphCanvas::Frame(Vec2 centre, Vec2 half, float corner, float width, Color color) {
    Fill(
        [=](Vec2 p) {
            const Vec2 q = glm::abs(p - centre) - half + Vec2(corner);
            const float d = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
            // Folding the box's distance around zero leaves a band centred on its outline, so the
            // frame reaches width / 2 beyond `half`.
            return std::fabs(d) - width / 2;
        },
        color);
}

void GlyphCanvas::Ellipse(Vec2 centre, Vec2 radii, Color color) {
    // Zero lies exactly on the outline; scaling by the smaller radius turns the ratio into pixels,
    // exact for a circle and approximate otherwise.
    Fill([=](Vec2 p) { return (glm::length((p - centre) / radii) - 1) * std::min(radii.x, radii.y); }, color);
}
