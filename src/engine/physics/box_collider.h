/*
 * Passes half the scaled size to Shape::Box, without sign, so mirrored scales still give positive
 * extents.
 */
#pragma once

#include "engine/physics/collider.h"

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    AUTHORED_EXTENDS(BoxCollider, Collider, size)

protected:
    Shape BuildShape(const Vec3& scale) const override { return Shape::Box(glm::abs(size * scale) * 0.5f); }
};
