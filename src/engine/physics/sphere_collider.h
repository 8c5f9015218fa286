/*
 * A ball collider that stays round under uneven scale by growing with the largest axis alone.
 */
#pragma once

#include "engine/physics/collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    AUTHORED_EXTENDS(SphereCollider, Collider, radius)

protected:
    Shape BuildShape(const Vec3& scale) const override {
        /* Scale (1, -3, 2) turns radius 0.5 into 1.5. */
        const Vec3 size = glm::abs(scale);
        return Shape::Sphere(radius * std::max({size.x, size.y, size.z}));
    }
};
