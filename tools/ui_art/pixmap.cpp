/*
 * Paints on a grid of float RGBA pixels and exports it as bytes. Frames, strokes, sprayed boxes
 * and fibres go through Blend, which mixes ink into what is there and ignores points outside the
 * picture. Fill and the paper base overwrite every pixel, so they belong before any ink.
 * ClipRounded scales the alpha that earlier painting left, so it belongs after it. All roughness
 * comes from Hash and ValueNoise, which depend only on their arguments, so repeating a seed
 * repeats its pattern.
 */
#include "pixmap.h"

#include <algorithm>
#include <cmath>

namespace UiArt {
float Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative positions and large products are fine.
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps the top 24 bits, which a float holds exactly. The largest result is (2^24 - 1) / 2^24,
    // so it never rounds up to 1.
    return float(h >> 8) / float(1u << 24);
}

float ValueNoise(float x, float y, float cell, uint32_t seed) {
    const float fx = x / cell, fy = y / cell;
    // Floor, not truncation, keeps cells even below zero. Neighbouring cells share their corner
    // hashes, so no seam shows. With x = 36 and a cell of 24, fx is 1.5: halfway between columns 1
    // and 2.
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = Math::SmoothStep(fx - float(ix)), ty = Math::SmoothStep(fy - float(iy));
    const float bottom = Math::Lerp(Hash(ix, iy, seed), Hash(ix + 1, iy, seed), tx);
    const float top = Math::Lerp(Hash(ix, iy + 1, seed), Hash(ix + 1, iy + 1, seed), tx);
    return Math::Lerp(bottom, top, ty);
}

Pixmap::Pixmap(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

void Pixmap::Fill(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), color); }

void Pixmap::Blend(int x, int y, const Color& color, float alpha) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    alpha = Math::Clamp01(alpha * color.a);
    Color& pixel = _pixels[size_t(y) * _width + x];
    // Colours are stored without alpha multiplied in, hence the division in `mix`. Ink of 1 at
    // alpha 0.5 over a 0 at alpha 0.5 gives alpha 0.75 and colour 0.5 / 0.75 = 0.67. The check
    // below avoids dividing by zero.
    const float outAlpha = alpha + pixel.a * (1 - alpha);
    if (outAlpha <= 0) return;
    auto mix = [&](float over, float under) { return (over * alpha + under * pixel.a * (1 - alpha)) / outAlpha; };
    pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b), outAlpha};
}

void Pixmap::PaintPaper(const Color& base, int fibres, uint32_t seed) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float blotch = (ValueNoise(float(x), float(y), 24, seed) - 0.5f) * 0.035f;
            const float grain = (Hash(x, y, seed + 1) - 0.5f) * 0.03f;
            // Blotch adds at most 0.0175 either way and grain 0.015, so the shade stays between
            // 0.9675 and 1.0325. Blue takes only half the grain.
            const float shade = 1 + blotch + grain;
            _pixels[size_t(y) * _width + x] = {base.r * shade, base.g * shade, base.b * (shade - grain * 0.5f), 1};
        }
    }
    PaintFibres(fibres, 1, seed + 2);
}

void Pixmap::PaintFibres(int fibres, float strength, uint32_t seed) {
    for (int i = 0; i < fibres; ++i) {
        // Each fibre draws its numbers from its own index, so raising the count adds fibres
        // without moving the earlier ones.
        const Vec2 start{Hash(i, 0, seed) * float(_width), Hash(i, 1, seed) * float(_height)};
        const float angle = Hash(i, 2, seed) * 6.2832f, length = 5 + Hash(i, 3, seed) * 16;
        const float bend = (Hash(i, 4, seed) - 0.5f) * 0.8f;
        const bool dark = Hash(i, 5, seed) < 0.6f;
        const Color pulp = dark ? Color{0.55f, 0.47f, 0.36f, 1} : Color{1, 0.98f, 0.93f, 1};
        const float alpha = (0.08f + Hash(i, 6, seed) * 0.1f) * strength;
        // Half-pixel steps leave no gaps, but often touch a pixel twice, so a fibre ends up
        // stronger than `alpha` alone.
        for (float t = 0; t < length; t += 0.5f) {
            const float a = angle + bend * t / length;
            const Vec2 at = start + Vec2(std::cos(a), std::sin(a)) * t;
            Blend(int(at.x) % _width, int(at.y) % _height, pulp, alpha);
        }
    }
}

void Pixmap::PaintFrame(int inset, int width, const Color& ink, float wear, uint32_t seed, int sides) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const int fromLeft = x - inset, fromBottom = y - inset;
            const int fromRight = _width - 1 - inset - x, fromTop = _height - 1 - inset - y;
            if (std::min({fromLeft, fromBottom, fromRight, fromTop}) < 0) continue;
            const bool onLeft = (sides & 1) && fromLeft < width, onBottom = (sides & 2) && fromBottom < width;
            const bool onRight = (sides & 4) && fromRight < width, onTop = (sides & 8) && fromTop < width;
            if (!(onLeft || onBottom || onRight || onTop)) continue;
            // Mixes patches about 5 pixels wide with single-pixel grain, so wear looks ragged.
            // Worn pixels keep a coverage of 0.35 rather than vanish.
            const float worn = ValueNoise(float(x), float(y), 5, seed) * 0.6f + Hash(x, y, seed) * 0.4f;
            Blend(x, y, ink, worn < wear ? 0.35f : 0.96f);
        }
    }
}

void Pixmap::PaintSprayedBox(int left, int bottom, int right, int top, int spray, const Color& ink, uint32_t seed) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // The larger overshoot of the two axes counts, so the spray spreads in square rings.
            const int outside = std::max({left - x, x - right, bottom - y, y - top, 0});
            if (outside == 0) {
                Blend(x, y, ink, 0.9f + Hash(x, y, seed) * 0.1f);
            } else if (outside <= spray) {
                // With a spray of 10, a pixel 5 outside has a falloff of 1 - 5/11 = 0.55, so about
                // 24% of such pixels get ink, at 0.72 coverage.
                const float falloff = 1 - float(outside) / float(spray + 1);
                if (Hash(x, y, seed + 7) < falloff * falloff * 0.8f) Blend(x, y, ink, 0.5f + 0.4f * falloff);
            }
        }
    }
}

void Pixmap::PaintStroke(Vec2 a, Vec2 b, float width, const Color& ink, float wear, uint32_t seed) {
    const Vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // Clamping to the segment gives round ends. When a equals b, t stays 0 and the stroke
            // becomes a disc `width` across.
            const float t = length2 > 0 ? Math::Clamp01(glm::dot(p - a, along) / length2) : 0;
            const float distance = glm::length(p - (a + along * t));
            // Softens the rim over one pixel: at width 8, coverage is 1 up to a distance of 3.5,
            // 0.5 at 4 and 0 from 4.5.
            const float edge = Math::Clamp01(width * 0.5f - distance + 0.5f);
            if (edge <= 0) continue;
            Blend(x, y, ink, edge * (Hash(x, y, seed) < wear ? 0.4f : 0.95f));
        }
    }
}

void Pixmap::ClipRounded(int inset, float radius) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Finds the nearest point of the rectangle shrunk by inset and radius. Twice their sum
            // must not exceed the width or height, since std::clamp needs ordered bounds.
            const float cx = std::clamp(float(x) + 0.5f, inset + radius, _width - inset - radius);
            const float cy = std::clamp(float(y) + 0.5f, inset + radius, _height - inset - radius);
            const float distance = glm::length(Vec2(float(x) + 0.5f - cx, float(y) + 0.5f - cy));
            _pixels[size_t(y) * _width + x].a *= Math::Clamp01(radius - distance + 0.5f);
        }
    }
}

std::vector<uint8_t> Pixmap::Bytes() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    for (const Color& pixel : _pixels) {
        // Clamped first, because a value above 1 would wrap round in eight bits.
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            bytes.push_back(uint8_t(std::lround(Math::Clamp01(channel) * 255)));
    }
    return bytes;
}
}  // namespace UiArt
