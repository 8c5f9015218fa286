/*
 * Runs ray and sphere casts through the current scene's physics and pairs each hit with its
 * collider component, looked up by id.
 */
#include "frame/player/physics_lookup.h"

#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"

namespace PhysicsLookup {
namespace {
// A hit whose id no longer finds a component is still returned, with a null `collider`. Callers
// therefore have to test both the optional and the pointer before they use the component.
std::optional<Hit> WithCollider(const std::optional<RaycastHit>& hit) {
    if (!hit) return std::nullopt;
    return Hit{*hit, ColliderOf(hit->collider)};
}
}  // namespace

Collider* ColliderOf(ColliderId id) {
    ScenePhysics* physics = ScenePhysics::Current();
    return physics ? physics->FindCollider(id) : nullptr;
}

std::optional<Hit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter) {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return std::nullopt;
    return WithCollider(physics->Queries().Raycast(origin, direction, maxDistance, filter));
}

std::optional<Hit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              const QueryFilter& filter) {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return std::nullopt;
    return WithCollider(physics->Queries().SphereCast(origin, radius, direction, maxDistance, filter));
}
}  // namespace PhysicsLookup
