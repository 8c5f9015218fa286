// A picture being painted: float RGBA pixels, rows from the bottom, with the few strokes that paperwork
// needs (paper grain and fibres, rough ink rules, sprayed edges). Every random choice comes from a
// hash of the position and a seed, so the same build paints the same pixels everywhere.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UiArt {
constexpr Color Paper{0.925f, 0.886f, 0.792f, 1};
constexpr Color Card{0.886f, 0.835f, 0.722f, 1};
constexpr Color Ink{0.165f, 0.122f, 0.090f, 1};
constexpr Color Accent{0.690f, 0.133f, 0.102f, 1};

/// A number in [0, 1) for an integer position and a seed.
float Hash(int x, int y, uint32_t seed);
/// Smooth noise in [0, 1) with features about `cell` pixels apart.
float ValueNoise(float x, float y, float cell, uint32_t seed);

class Pixmap {
public:
    Pixmap(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }

    void Fill(const Color& color);
    /// Lays `color` over a pixel with coverage `alpha`.
    void Blend(int x, int y, const Color& color, float alpha);
    /// Paper: the colour with soft blotches and fine grain; `fibres` short strokes of lighter and darker pulp.
    void PaintPaper(const Color& base, int fibres, uint32_t seed);
    /// Only the grain and fibres of paper, on a clear picture, to lay over a paper colour.
    void PaintFibres(int fibres, float strength, uint32_t seed);
    /// An ink rule around the rectangle `inset` pixels in from the edges, `width` thick, worn by `wear`
    /// (0 solid to 1 gone), leaving the sides that `sides` leaves out (bits: left, bottom, right, top).
    void PaintFrame(int inset, int width, const Color& ink, float wear, uint32_t seed, int sides = 0b1111);
    /// A filled box with a sprayed, speckled edge of `spray` pixels.
    void PaintSprayedBox(int left, int bottom, int right, int top, int spray, const Color& ink, uint32_t seed);
    /// A rough stroke from a to b, `width` pixels thick.
    void PaintStroke(Vec2 a, Vec2 b, float width, const Color& ink, float wear, uint32_t seed);
    /// Makes everything outside the rounded rectangle `inset` in with corner `radius` transparent.
    void ClipRounded(int inset, float radius);

    /// 8-bit RGBA rows from the bottom.
    std::vector<uint8_t> Bytes() const;

private:
    int _width, _height;
    std::vector<Color> _pixels;
};
}  // namespace UiArt
