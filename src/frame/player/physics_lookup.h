// The player's casts against the scene's physics, answered with the collider components they met.
#pragma once

#include "engine/physics/physics_types.h"

#include <optional>

class Collider;

namespace PhysicsLookup {
struct Hit {
    RaycastHit hit;
    Collider* collider = nullptr;
};

/// The component of a collider, or null without physics or once it is gone.
Collider* ColliderOf(ColliderId id);
/// The first collider that the ray meets; none without physics.
std::optional<Hit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter);
std::optional<Hit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              const QueryFilter& filter);
}  // namespace PhysicsLookup
