// The six planes of a camera's view volume.
#pragma once

#include "engine/core/bounds.h"

#include <array>

/// A plane through the points p with dot(normal, p) + distance = 0; the normal points inwards.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;
    float SignedDistance(const Vec3& point) const { return glm::dot(normal, point) + distance; }
};

class Frustum {
public:
    /// The planes left, right, bottom, top, near and far of a view-projection matrix with clip depth
    /// from -1 to 1.
    static Frustum FromMatrix(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& bounds) const;
    bool Contains(const Vec3& point) const;
    /// False only when the ball lies wholly outside one of the planes.
    bool IntersectsSphere(const Vec3& center, float radius) const;

private:
    std::array<Plane, 6> _planes{};
};
