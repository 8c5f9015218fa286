// Axis-aligned boxes in metres, shared by drawing and physics.
#pragma once

#include "engine/core/math.h"

#include <limits>

/// An axis-aligned box; a default box is empty and grows with `Encapsulate`.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};

    static Bounds FromCenterExtents(const Vec3& center, const Vec3& extents) {
        return {center - extents, center + extents};
    }
    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        if (other.IsEmpty()) return;
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    /// The box around this box carried through `transform`.
    Bounds Transformed(const Mat4& transform) const;
    /// Squared distance from `point` to the nearest point of the box; 0 inside.
    float SqrDistance(const Vec3& point) const {
        const Vec3 outside = glm::max(glm::max(min - point, point - max), Vec3(0));
        return glm::dot(outside, outside);
    }
    bool Contains(const Vec3& point) const {
        return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
    }
};
