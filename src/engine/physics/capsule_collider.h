/*
 * Builds a capsule along one axis from a scaled radius and height.
 */
#pragma once

#include "engine/physics/collider.h"

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;   ///< End to end.
    int direction = 1;  ///< The long axis: 0 x, 1 y, 2 z.
    AUTHORED_EXTENDS(CapsuleCollider, Collider, radius, height, direction)

protected:
    Shape BuildShape(const Vec3& scale) const override {
        const Vec3 size = glm::abs(scale);
        const int axis = std::clamp(direction, 0, 2);
        // The larger of the two other axes scales the radius: along y with scale (2, 3, 1), radius
        // 0.5 becomes 1 and height 2 becomes 6.
        const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
        return Shape::Capsule(radius * across, height * size[axis], axis);
    }
};
