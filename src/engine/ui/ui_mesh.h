// Geometry of the user interface: textured, coloured quads, collected per canvas into one batch of
// vertices with a draw command per run of quads on the same atlas page.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

#include <cstdint>
#include <vector>

/// One quad; corners in order bottom left, bottom right, top right, top left.
struct UiQuad {
    Vec2 position[4];
    Vec2 uv[4];
    Color color;
    uint16_t page = 0;  ///< Atlas page of the texture coordinates.
};

/// A graphic's quads in its own rectangle's units.
struct UiMesh {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
    /// An axis-aligned quad with texture coordinates from `uvMin` to `uvMax`.
    void AddRect(const UiRect& rect, Vec2 uvMin, Vec2 uvMax, const Color& color, uint16_t page);
};

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
};

struct UiDrawCommand {
    uint16_t page = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Everything a canvas draws, in drawing order.
struct UiBatch {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    uint64_t version = 0;  ///< Grows with every rebuild, so a drawer uploads only what changed.

    void Clear();
    /// Appends a quad mapped by `scale` then `offset`, tinted by `alpha`, cut to `clip` when given.
    void Add(const UiQuad& quad, Vec2 offset, Vec2 scale, float alpha, const UiRect* clip);
};
