/*
 * Turns a sprite, or a plain colour, into quads for the canvas. The setters change a field and
 * mark the graphic dirty, and the base class later calls Build, which picks one of the simple,
 * sliced or filled builders; a radial fill goes on from the filled one to BuildRadial. The
 * builders write into the mesh they are given, which the base class has already cleared, and share
 * the same colour, atlas page and texture corners.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = AssetRef<Sprite>(std::move(value), "", 0);
    SetDirty();
}

void Image::SetType(ImageType value) {
    type = value;
    SetDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so asking for 1.5 on an image that is already full
    // causes no new build.
    amount = Math::Clamp01(amount);
    if (amount == fillAmount) return;
    fillAmount = amount;
    SetDirty();
}

// Without a sprite both corners are the same atlas point, so the whole rectangle samples one texel
// and shows the draw colour.
Vec2 Image::UvMin() const { return sprite ? sprite->Region().uvMin : UiAtlas::Main().WhiteUv(); }
Vec2 Image::UvMax() const { return sprite ? sprite->Region().uvMax : UiAtlas::Main().WhiteUv(); }
uint16_t Image::Page() const { return sprite ? sprite->Region().page : 0; }

void Image::Build(UiMesh& mesh, const UiRect& rect, const UiBuildContext&) {
    // A sliced image whose sprite is absent or has no border falls through to BuildSimple, so
    // BuildSliced can use the sprite without checking it.
    if (type == ImageType::Sliced && sprite && sprite->HasBorder()) {
        BuildSliced(mesh, rect);
    } else if (type == ImageType::Filled) {
        BuildFilled(mesh, rect);
    } else {
        BuildSimple(mesh, rect);
    }
}

void Image::BuildSimple(UiMesh& mesh, UiRect rect) const {
    if (preserveAspect && sprite) {
        const Vec2 size = Vec2(sprite->PixelSize());
        // The smaller ratio makes the whole sprite fit, and the rest is split evenly: a 200x100
        // sprite in a 100x100 rectangle gets scale 0.5, becomes 100x50 and leaves 25 units above
        // and below.
        const float scale = std::min(rect.width / size.x, rect.height / size.y);
        const Vec2 fitted = size * scale;
        rect = {rect.x + (rect.width - fitted.x) * 0.5f, rect.y + (rect.height - fitted.y) * 0.5f, fitted.x, fitted.y};
    }
    mesh.AddRect(rect, UvMin(), UvMax(), DrawColor(), Page());
}

void Image::BuildSliced(UiMesh& mesh, const UiRect& rect) const {
    const UiEdges& border = sprite->Border();
    // Converts border pixels of the sprite to canvas units. The floor of 0.01 keeps a multiplier
    // of zero from dividing by zero.
    const float units =
        Sprite::ReferencePixelsPerUnit / sprite->PixelsPerUnit() / std::max(pixelsPerUnitMultiplier, 0.01f);
    Vec2 low{border.left * units, border.bottom * units}, high{border.right * units, border.top * units};
    // Borders wider than the rectangle shrink in proportion, so the corners never overlap.
    const Vec2 total = low + high;
    for (int axis = 0; axis < 2; ++axis) {
        if (total[axis] > rect.Size()[axis] && total[axis] > 0) {
            // Borders of 30 and 50 in a width of 40 give k = 0.5, so they become 15 and 25 and the
            // middle column has no width.
            const float k = rect.Size()[axis] / total[axis];
            low[axis] *= k;
            high[axis] *= k;
        }
    }
    const Vec2 pixels = Vec2(sprite->PixelSize());
    const float xs[4] = {rect.x, rect.x + low.x, rect.Max().x - high.x, rect.Max().x};
    const float ys[4] = {rect.y, rect.y + low.y, rect.Max().y - high.y, rect.Max().y};
    // The texture cuts are in sprite pixels and use the unscaled border, so a corner shows its
    // full artwork even when its rectangle was shrunk above.
    const float us[4] = {0, border.left, pixels.x - border.right, pixels.x};
    const float vs[4] = {0, border.bottom, pixels.y - border.top, pixels.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const UiRect cell = UiRect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            mesh.AddRect(cell, sprite->UvAt({us[column], vs[row]}), sprite->UvAt({us[column + 1], vs[row + 1]}),
                         DrawColor(), Page());
        }
    }
}

void Image::BuildFilled(UiMesh& mesh, const UiRect& rect) const {
    const float amount = Math::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        BuildRadial(mesh, rect);
        return;
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromFar = fillOrigin == 1;
    Vec2 low = rect.Min(), high = rect.Max();
    Vec2 uvLow = UvMin(), uvHigh = UvMax();
    // Positions and texture coordinates are cut by the same fraction, so the picture is uncovered
    // rather than squeezed. With x from 10 to 210 and an amount of 0.25, the near side keeps 10 to
    // 60 and the far side 160 to 210.
    if (fromFar) {
        low[axis] = high[axis] - rect.Size()[axis] * amount;
        uvLow[axis] = uvHigh[axis] - (uvHigh[axis] - uvLow[axis]) * amount;
    } else {
        high[axis] = low[axis] + rect.Size()[axis] * amount;
        uvHigh[axis] = uvLow[axis] + (uvHigh[axis] - uvLow[axis]) * amount;
    }
    mesh.AddRect(UiRect::FromMinMax(low, high), uvLow, uvHigh, DrawColor(), Page());
}

namespace {
/// Where a ray from the centre at `degrees` (0 right, counter-clockwise) leaves a rectangle, in
/// fractions of it from its bottom left.
Vec2 EdgePoint(float degrees) {
    const float radians = degrees * Math::DegToRad;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its longer component is 0.5, which is the distance from the
    // centre to a side. At 0 degrees this gives (1, 0.5), and at 45 degrees the corner (1, 1).
    const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vec2(0.5f) + direction * reach;
}
}  // namespace

void Image::BuildRadial(UiMesh& mesh, const UiRect& rect) const {
    // The ring is cut into eighths, each a quad from the centre to two points on the edge and the point
    // between them, so that every piece is convex and ends at a corner or a side's middle.
    const float start = 90.0f - 90.0f * float(((fillOrigin % 4) + 4) % 4);
    // The start is 90 degrees for origin 0 and drops by 90 for each step, with origins outside 0
    // to 3 wrapped round, so -1 acts as 3. Angles grow counter-clockwise, hence the negative sweep
    // for a clockwise fill.
    const float sweep = 360.0f * Math::Clamp01(fillAmount) * (fillClockwise ? -1.0f : 1.0f);
    const auto place = [&](Vec2 t) { return rect.Min() + rect.Size() * t; };
    const auto uv = [&](Vec2 t) { return UvMin() + (UvMax() - UvMin()) * t; };
    const int pieces = 8;
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = 45.0f * piece, to = std::min(45.0f * (piece + 1), std::fabs(sweep));
        // Ends the ring at the fill: an amount of 0.3 sweeps 108 degrees, giving pieces 0 to 45,
        // 45 to 90 and 90 to 108, and the fourth would start at 135.
        if (to <= from) break;
        const float sign = sweep < 0 ? -1.0f : 1.0f;
        const Vec2 t[4] = {Vec2(0.5f), EdgePoint(start + sign * from), EdgePoint(start + sign * (from + to) * 0.5f),
                           EdgePoint(start + sign * to)};
        UiQuad quad;
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = place(t[i]);
            quad.uv[i] = uv(t[i]);
        }
        quad.color = DrawColor();
        quad.page = Page();
        mesh.quads.push_back(quad);
    }
}
