// Casts and overlap tests against a physics world. A cast skips every collider that it starts inside,
// so that a ray from within a body or a sweep from a resting place sees only what lies ahead.
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/physics/shape.h"

#include <optional>
#include <vector>

class PhysicsWorld;

class PhysicsQueries {
public:
    explicit PhysicsQueries(const PhysicsWorld& world) : _world(world) {}

    /// `direction` need not be unit length; hits are `maxDistance` metres along it at most.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      const QueryFilter& filter = {}) const;
    /// Every collider that the ray meets, nearest first, each once.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       const QueryFilter& filter = {}) const;
    std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                         const QueryFilter& filter = {}) const;
    std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                          const QueryFilter& filter = {}) const;
    std::optional<RaycastHit> BoxCast(const Pose& box, const Vec3& halfExtents, const Vec3& direction,
                                      float maxDistance, const QueryFilter& filter = {}) const;
    /// Sweeps any shape but a mesh from `start` along `direction`.
    std::vector<RaycastHit> ShapeCast(const Shape& shape, const Pose& start, const Vec3& direction, float maxDistance,
                                      const QueryFilter& filter, bool all) const;

    std::vector<ColliderId> OverlapSphere(const Vec3& center, float radius, const QueryFilter& filter = {}) const;
    std::vector<ColliderId> OverlapBox(const Pose& box, const Vec3& halfExtents, const QueryFilter& filter = {}) const;
    /// A capsule between the centres of its two end spheres.
    std::vector<ColliderId> OverlapCapsule(const Vec3& a, const Vec3& b, float radius,
                                           const QueryFilter& filter = {}) const;
    /// Colliders that `shape` placed at `pose` touches or cuts into, each once, in no set order.
    std::vector<ColliderId> Overlap(const Shape& shape, const Pose& pose, const QueryFilter& filter) const;

    /// How to move `shape` at `pose` the shortest way out of `collider`: a unit direction and metres.
    /// Empty when the two do not cut into each other.
    struct Separation {
        Vec3 direction{};
        float distance = 0;
    };
    std::optional<Separation> Penetration(const Shape& shape, const Pose& pose, ColliderId collider) const;

private:
    /// Colliders that `shape` at `pose` cuts into deeper than a hair; casts from there ignore them.
    std::vector<ColliderId> StartingInside(btCollisionShape& shape, const Pose& pose, const QueryFilter& filter) const;
    std::vector<RaycastHit> Ray(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter,
                                bool all) const;

    const PhysicsWorld& _world;
};
