// Writes text and ruled lines in ink onto a camp texture, through the game's own fonts (Latin and Chinese
// alike), for the notices and forms that hang about the camp. Pixels are counted from the image's top left.
#pragma once

#include "textures.h"

#include <string_view>

class InkWriter {
public:
    explicit InkWriter(Image& image) : _image(image) {}

    /// Whether the fonts were found; without them nothing is written.
    static bool Ready();
    /// The width in pixels of `text` (UTF-8) set `pixels` tall.
    float Width(std::string_view text, int pixels, bool bold) const;
    /// Writes `text` with the left end of its baseline at `at`; returns the pen's x after it.
    float Write(std::string_view text, Vec2 at, int pixels, bool bold, const Vec3& ink, float opacity = 1);
    /// Writes `text` centred on `centre` x, its baseline at `centre` y.
    void Centred(std::string_view text, Vec2 centre, int pixels, bool bold, const Vec3& ink);
    /// A stroke of `width` pixels from `a` to `b`, its ends round.
    void Line(Vec2 a, Vec2 b, float width, const Vec3& ink, float opacity = 1);
    /// Fills an upright ellipse.
    void Ellipse(Vec2 centre, Vec2 radii, const Vec3& ink, float opacity = 1);
    /// Fills the rectangle from `low` to `high`.
    void Block(Vec2 low, Vec2 high, const Vec3& ink, float opacity = 1);

private:
    void Blend(int x, int y, const Vec3& ink, float cover);

    Image& _image;
};
