/*
 * Turns rectangles into quads, then quads into the vertices, indices and commands of a batch. Add
 * maps a quad, clips it and appends it to the last command, or to a new one when the page changes.
 */
#include "engine/ui/ui_mesh.h"

void UiMesh::AddRect(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, const Color& color, uint16_t page) {
    if (rect.width <= 0 || rect.height <= 0) return;
    UiQuad quad;
    const Vec2 low = rect.Min(), high = rect.Max();
    quad.position[0] = low;
    quad.position[1] = {high.x, low.y};
    quad.position[2] = high;
    quad.position[3] = {low.x, high.y};
    quad.uv[0] = uvMin;
    quad.uv[1] = {uvMax.x, uvMin.y};
    quad.uv[2] = uvMax;
    quad.uv[3] = {uvMin.x, uvMax.y};
    quad.color = color;
    quad.page = page;
    quads.push_back(quad);
}

// A rebuild has to start here, because Add leaves the version as it is.
void UiBatch::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    ++version;
}

namespace {
bool IsAxisAligned(const Vec2 (&p)[4]) {
    return p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
}

/// Cuts an axis-aligned quad to `clip`, moving its texture coordinates along; false when nothing is left.
bool ClipAligned(Vec2 (&p)[4], Vec2 (&uv)[4], const UiRect& clip) {
    // Takes p[0] as the low corner and p[2] as the high one. The test below also drops quads of no
    // width or height, so span is never zero when divided by. Cutting a quad from 0 to 10 at x = 4
    // moves a left u of 0 to 0.4 when the right u is 1.
    const Vec2 low = p[0], high = p[2];
    const Vec2 cutLow = glm::max(low, clip.Min()), cutHigh = glm::min(high, clip.Max());
    if (cutLow.x >= cutHigh.x || cutLow.y >= cutHigh.y) return false;
    const Vec2 span = high - low;
    const auto uvAt = [&](Vec2 point) {
        const Vec2 t = (point - low) / span;
        const Vec2 bottom = uv[0] + (uv[1] - uv[0]) * t.x, top = uv[3] + (uv[2] - uv[3]) * t.x;
        return bottom + (top - bottom) * t.y;
    };
    const Vec2 corners[4] = {cutLow, {cutHigh.x, cutLow.y}, cutHigh, {cutLow.x, cutHigh.y}};
    // Filled completely before uv is written, since uvAt reads the old corners.
    Vec2 newUv[4];
    for (int i = 0; i < 4; ++i) newUv[i] = uvAt(corners[i]);
    for (int i = 0; i < 4; ++i) {
        p[i] = corners[i];
        uv[i] = newUv[i];
    }
    return true;
}
}  // namespace

void UiBatch::Add(const UiQuad& quad, Vec2 offset, Vec2 scale, float alpha, const UiRect* clip) {
    if (quad.color.a * alpha <= 0) return;
    Vec2 p[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = offset + quad.position[i] * scale;
        uv[i] = quad.uv[i];
    }
    if (clip) {
        if (IsAxisAligned(p)) {
            if (!ClipAligned(p, uv, *clip)) return;
        } else {
            // A slanted quad (a radial fill's wedge) is kept whole when any of it shows.
            UiRect bounds = UiRect::FromMinMax(glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])),
                                               glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3])));
            if (!bounds.Overlaps(*clip)) return;
        }
    }
    // Only neighbouring quads share a command, which keeps the drawing order: pages 0, 0, 1, 0
    // make three commands, the last starting at index 18.
    if (commands.empty() || commands.back().page != quad.page) {
        commands.push_back({quad.page, static_cast<uint32_t>(indices.size()), 0});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    const Vec4 color{quad.color.r, quad.color.g, quad.color.b, quad.color.a * alpha};
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], color});
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + index);
    commands.back().indexCount += 6;
}
