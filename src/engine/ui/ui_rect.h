// Rectangles of the user interface, in canvas units with the origin at the bottom left.
#pragma once

#include "engine/core/math.h"

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    bool Overlaps(const UiRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    /// The part that lies in both; zero size when they do not meet.
    UiRect Intersect(const UiRect& other) const {
        const Vec2 low = glm::max(Min(), other.Min()), high = glm::min(Max(), other.Max());
        const Vec2 size = glm::max(high - low, Vec2(0));
        return {low.x, low.y, size.x, size.y};
    }
    static UiRect FromMinMax(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

/// Distances from the four sides: a nine-slice border or a padding.
struct UiEdges {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const UiEdges&, const UiEdges&) = default;
};

/// How a point of a rectangle maps into the canvas: canvas = offset + local × scale.
struct UiPlacement {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    Vec2 Apply(Vec2 local) const { return offset + local * scale; }
    UiRect Apply(const UiRect& local) const {
        const Vec2 a = Apply(local.Min()), b = Apply(local.Max());
        return UiRect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }
};
