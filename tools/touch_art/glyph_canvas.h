// A small antialiased painter for the touch layer's pictures: shapes by signed distance, in pixels from
// the bottom left, laid over one another with their own colour.
#pragma once

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <functional>

class GlyphCanvas {
public:
    explicit GlyphCanvas(int side) : _side(side) {
        _image = {{side, side}, std::vector<uint8_t>(size_t(side) * side * 4)};
    }

    /// Fills where `distance` (pixels, negative inside) is below zero, with a one-pixel soft edge.
    void Fill(const std::function<float(Vec2)>& distance, Color color);
    void Disc(Vec2 centre, float radius, Color color);
    void Ring(Vec2 centre, float radius, float width, Color color);
    /// A ring between two angles in degrees, counter-clockwise from +x, with round ends.
    void Arc(Vec2 centre, float radius, float width, float from, float to, Color color);
    void Segment(Vec2 a, Vec2 b, float width, Color color);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void Box(Vec2 centre, Vec2 half, float corner, Color color);
    void Frame(Vec2 centre, Vec2 half, float corner, float width, Color color);
    /// An upright ellipse.
    void Ellipse(Vec2 centre, Vec2 radii, Color color);

    const RenderImage& Image() const { return _image; }
    int Side() const { return _side; }

private:
    int _side;
    RenderImage _image;
};
