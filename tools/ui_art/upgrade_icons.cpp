/*
 * Paints the upgrade badges into a pixmap supplied by the caller, back to front, with later shapes
 * covering earlier ones. Each public function starts with Badge, which wipes the pixmap and lays
 * the paper disc, so it must run before any other drawing. Solid shapes go through FillShape,
 * which turns an inside test into smooth coverage, while outlines and lines are brush strokes
 * varied by a seed. Positions are fixed pixel coordinates with y growing upward, so they don't
 * scale with the pixmap.
 */
#include "upgrade_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace UiArt::UpgradeIcons {
namespace {
constexpr Color Steel{0.74f, 0.76f, 0.78f, 1};
constexpr Color Timber{0.52f, 0.33f, 0.18f, 1};
constexpr Color Skin{0.62f, 0.44f, 0.24f, 1};
constexpr Color Flesh{0.96f, 0.90f, 0.66f, 1};
constexpr Color Enamel{0.55f, 0.66f, 0.72f, 1};
constexpr Color Water{0.33f, 0.52f, 0.66f, 1};
// In pixels, shared by polygon edges and tuber rims so both kinds of shape look inked alike.
constexpr float Outline = 5;

/// Fills the pixels whose centres `inside` accepts, with 4 × 4 samples a pixel for a smooth edge.
void FillShape(Pixmap& art, const Color& color, const std::function<bool(Vec2)>& inside) {
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            int hits = 0;
            // Samples sit at offsets 0.125, 0.375, 0.625 and 0.875 on both axes; a pixel with 4
            // hits of 16 is blended at 0.25.
            for (int s = 0; s < 16; ++s)
                hits += inside({float(x) + (float(s % 4) + 0.5f) / 4, float(y) + (float(s / 4) + 0.5f) / 4});
            if (hits > 0) art.Blend(x, y, color, float(hits) / 16);
        }
    }
}

// Even-odd test: each edge crossed to the right of p flips the answer. An empty list returns
// false, since the loop never runs.
bool InPolygon(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // The first condition rejects horizontal edges, so the division by b.y - a.y can't be by
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void Polygon(Pixmap& art, const std::vector<Vec2>& points, const Color& fill, uint32_t seed) {
    FillShape(art, fill, [&](Vec2 p) { return InPolygon(points, p); });
    // Inked after the fill because strokes are centred on the edge and overlap it; the modulo
    // closes the shape back to the first point.
    for (size_t i = 0; i < points.size(); ++i)
        art.PaintStroke(points[i], points[(i + 1) % points.size()], Outline, Ink, 0.06f, seed + uint32_t(i));
}

/// A lumpy oval: a potato or a potato's flesh, inked round its edge.
void Tuber(Pixmap& art, Vec2 centre, Vec2 radii, float turn, const Color& fill, uint32_t seed) {
    const float c = std::cos(turn), s = std::sin(turn);
    // Undoes the turn and divides by the radii, so the oval becomes a unit circle and
    // length(local(p)) can be compared with about 1.
    const auto local = [&](Vec2 p) {
        const Vec2 d = p - centre;
        return Vec2(d.x * c + d.y * s, -d.x * s + d.y * c) / radii;
    };
    // Three gentle bulges of up to 6% around the edge; the seed shifts their phase, so tubers
    // differ.
    const auto radius = [&](Vec2 q) { return 1 + 0.06f * std::sin(std::atan2(q.y, q.x) * 3 + float(seed)); };
    // The larger ink shape goes first and the fill leaves only its rim showing. The margin is in
    // local units: with radii 27 and 20 it is 0.25, giving 5 pixels on the short axis but 6.75 on
    // the long one.
    FillShape(art, Ink, [&](Vec2 p) { return glm::length(local(p)) < radius(local(p)) + Outline / radii.y; });
    FillShape(art, fill, [&](Vec2 p) { return glm::length(local(p)) < radius(local(p)); });
    for (Vec2 eye : {Vec2(-0.4f, 0.2f), Vec2(0.35f, -0.25f), Vec2(0.1f, 0.45f)}) {
        const Vec2 at =
            centre + Vec2(eye.x * radii.x * c - eye.y * radii.y * s, eye.x * radii.x * s + eye.y * radii.y * c);
        art.PaintStroke(at, at + Vec2(4, 1), 4, {Ink.r, Ink.g, Ink.b, 0.7f}, 0.2f, seed + 9);
    }
}

/// The stamp every icon sits in: a paper disc with a worn ink ring.
void Badge(Pixmap& art, uint32_t seed) {
    art.Fill({0, 0, 0, 0});
    const Vec2 centre = Vec2(art.Width(), art.Height()) * 0.5f;
    // Taken from the width alone, so the disc fits only if the pixmap is at least as tall as wide.
    // A width of 192 gives a radius of 93, with the ring starting near 86.
    const float outer = centre.x - 3;
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            const float distance = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre);
            const float cover = Math::Clamp01(outer - distance + 0.5f);
            if (cover <= 0) continue;
            const float grain = ValueNoise(float(x), float(y), 14, seed) * 0.05f;
            art.Blend(x, y, {Paper.r - grain, Paper.g - grain, Paper.b - grain, 1}, cover);
            // Multiplying by cover fades the ring together with the paper at the outer edge.
            const float ring = Math::Clamp01(distance - (outer - 7) + 0.5f) * cover;
            const float worn = Hash(x, y, seed + 1) < 0.12f ? 0.4f : 0.9f;
            if (ring > 0) art.Blend(x, y, Ink, ring * worn);
        }
    }
}

/// An upward arrow in the red accent: more of something.
void MoreArrow(Pixmap& art, Vec2 foot, float height, uint32_t seed) {
    const Vec2 tip = foot + Vec2(0, height);
    art.PaintStroke(foot, tip - Vec2(0, 6), 9, Accent, 0.05f, seed);
    // The head's base lies 14 below the tip and the shaft ends 6 below it, so the head hides the
    // shaft's end.
    Polygon(art, {tip + Vec2(0, 6), tip + Vec2(15, -14), tip + Vec2(-15, -14)}, Accent, seed + 1);
}
}  // namespace

void Knife(Pixmap& art) {
    Badge(art, 201);
    // A paring knife laid corner to corner: the blade up and to the right, the handle down and left.
    const Vec2 along = glm::normalize(Vec2(1, 1)), across{-along.y, along.x};
    const Vec2 guard{84, 84};
    // Maps knife coordinates, a along the blade and c across it, to pixels: at(58, -7) is about
    // (130, 120). Negative a runs down the handle.
    const auto at = [&](float a, float c) { return guard + along * a + across * c; };
    Polygon(art, {at(0, -9), at(58, -7), at(72, 2), at(46, 11), at(0, 11)}, Steel, 202);
    art.PaintStroke(at(8, -3), at(54, -3), 2.5f, {1, 1, 1, 0.8f}, 0, 203);
    Polygon(art, {at(-4, -12), at(-50, -10), at(-58, -2), at(-54, 12), at(-4, 13)}, Timber, 204);
    for (float a : {-18.0f, -38.0f}) art.PaintStroke(at(a, 0), at(a, 0), 7, Steel, 0, 205);
}

void Carrying(Pixmap& art) {
    Badge(art, 211);
    Tuber(art, {66, 64}, {27, 20}, 0.2f, Skin, 212);
    Tuber(art, {118, 62}, {26, 19}, -0.3f, Skin, 213);
    Tuber(art, {92, 98}, {26, 20}, 0.1f, Skin, 214);
    MoreArrow(art, {96, 124}, 38, 215);
}

void Bucket(Pixmap& art) {
    Badge(art, 221);
    const float top = 118, bottom = 44;
    // The handle first, so the rim covers its ends.
    for (int i = 0; i < 16; ++i) {
        // Half an ellipse in 16 chords from (142, 118) over to (50, 118).
        const float a0 = float(i) / 16 * 3.14159f, a1 = float(i + 1) / 16 * 3.14159f;
        art.PaintStroke({96 + 46 * std::cos(a0), top + 40 * std::sin(a0)},
                        {96 + 46 * std::cos(a1), top + 40 * std::sin(a1)}, 5, Ink, 0.05f, 222);
    }
    // Drawn between handle and body: the opaque body then hides their lower parts, so they seem to
    // sit inside.
    Tuber(art, {80, top + 4}, {18, 13}, 0.3f, Skin, 223);
    Tuber(art, {110, top + 6}, {17, 13}, -0.2f, Skin, 224);
    Polygon(art, {{48, top}, {144, top}, {128, bottom}, {64, bottom}}, Enamel, 225);
    art.PaintStroke({46, top}, {146, top}, 9, Ink, 0.04f, 226);
    art.PaintStroke({58, top - 16}, {134, top - 16}, 3, {Ink.r, Ink.g, Ink.b, 0.6f}, 0.1f, 227);
    art.PaintStroke({62, top - 8}, {70, bottom + 10}, 4, {1, 1, 1, 0.55f}, 0, 228);
}

void CleanThreshold(Pixmap& art) {
    Badge(art, 231);
    Tuber(art, {88, 90}, {40, 30}, 0.25f, Flesh, 232);
    art.PaintStroke({108, 64}, {124, 48}, 11, Accent, 0.03f, 233);
    // Starts where the previous stroke ends, so the two join into a tick.
    art.PaintStroke({124, 48}, {154, 96}, 11, Accent, 0.03f, 234);
}

void ChannelFlow(Pixmap& art) {
    Badge(art, 241);
    for (int row = 0; row < 3; ++row) {
        const float y = 62 + float(row) * 24;
        for (int i = 0; i < 20; ++i) {
            const float x0 = 42 + float(i) * 5.4f, x1 = x0 + 5.4f;
            // The wave depends on x itself, not on the segment index, so neighbouring segments
            // meet without gaps.
            art.PaintStroke({x0, y + 6 * std::sin(x0 * 0.11f)}, {x1, y + 6 * std::sin(x1 * 0.11f)}, 6, Water, 0.02f,
                            242 + uint32_t(row));
        }
    }
    art.PaintStroke({60, 138}, {124, 138}, 8, Accent, 0.05f, 246);
    Polygon(art, {{146, 138}, {124, 152}, {124, 124}}, Accent, 247);
}
}  // namespace UiArt::UpgradeIcons
