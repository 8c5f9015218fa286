/*
 * Answers casts and overlap tests by running Bullet's queries with callbacks that gather hits as
 * collider ids and metres. Ray and sphere or box casts funnel into Ray and ShapeCast, which first
 * list the colliders around the start through StartingInside, then run the test and sort what
 * HitGatherer kept. Overlap tests share ContactGatherer, while Penetration measures a single pair.
 * Probes are temporary objects that are never added to the world, so a query leaves no body
 * behind.
 */
#include "engine/physics/physics_queries.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

using namespace BulletBridge;

namespace {
/// Solver units: a point counts as inside a collider when it lies deeper than this in it.
constexpr float InsideTolerance = 1e-3f;

bool Usable(const Vec3& origin, const Vec3& direction, float maxDistance) {
    // One infinite or NaN component makes the whole sum infinite or NaN, so a single test covers
    // all six.
    const bool finite = std::isfinite(origin.x + origin.y + origin.z + direction.x + direction.y + direction.z);
    // The squared length must exceed 1e-12, a length of about 1e-6, since normalising a zero
    // vector would give NaN.
    return finite && std::isfinite(maxDistance) && maxDistance > 0 && glm::dot(direction, direction) > 1e-12f;
}

bool Contains(const std::vector<ColliderId>& list, ColliderId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// Keeps the nearest hit of each collider, nearest first; only the nearest of all when `all` is off.
void Keep(std::vector<RaycastHit>& hits, const RaycastHit& hit, bool all) {
    if (!all) {
        // Hits may arrive in any order, so each is compared with the one kept; at equal distance
        // the earlier arrival stays.
        if (hits.empty() || hit.distance < hits[0].distance) hits = {hit};
        return;
    }
    // One collider can report several hits, as a mesh does for its triangles. Hits at 4 m and then
    // 2 m on the same collider leave just the one at 2 m.
    auto same =
        std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& kept) { return kept.collider == hit.collider; });
    if (same == hits.end())
        hits.push_back(hit);
    else if (hit.distance < same->distance)
        *same = hit;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

/// What a ray and a sweep share: the filter, the colliders to skip, and turning a solver hit into ours.
struct HitGatherer {
    const PhysicsWorld& world;
    QueryFilter filter;
    std::vector<ColliderId> skip;
    // `direction` must be of unit length, as Add multiplies it by metres to find the place of a
    // hit.
    Vec3 origin, direction;
    float length;
    bool all;
    std::vector<RaycastHit> hits;

    bool Sees(const btBroadphaseProxy* proxy) const {
        // Bullet stores the collision object in the proxy's client pointer, so unwanted objects
        // are dropped before the costly shape test.
        return Passes(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }

    /// Returns false for a hit that does not count.
    bool Add(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* part, btVector3 normal,
             bool normalInWorld, float fraction) {
        // For a compound, Bullet puts the child's number in the triangle index, which tells which
        // collider of a body was hit. A plain shape may come without part information and then
        // counts as number 0.
        const ColliderId id = world.ColliderOf(object, part ? part->m_triangleIndex : 0);
        if (!id || Contains(skip, id)) return false;
        // A local normal is turned by the object's rotation alone, since a direction has no
        // position to shift.
        if (!normalInWorld) normal = object.getWorldTransform().getBasis() * normal;
        Vec3 facing = FromSolverDirection(normal.safeNormalize());
        // The normal is made to face against the cast, even where the back of a triangle is
        // struck.
        if (glm::dot(facing, direction) > 0) facing = -facing;
        // A fraction of 0.25 on a cast of 8 m gives 2 m. For a sweep, the place stored below is
        // therefore where the shape's own origin has got to, not the point it touches.
        const float distance = fraction * length;
        Keep(hits, {id, world.BodyOf(object), origin + direction * distance, facing, distance}, all);
        return true;
    }
};

struct RayGatherer : btCollisionWorld::RayResultCallback {
    HitGatherer& gatherer;
    explicit RayGatherer(HitGatherer& shared) : gatherer(shared) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return gatherer.Sees(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        // A refused hit leaves the fraction as it was, so a skipped collider does not hide what
        // lies behind it.
        if (!gatherer.Add(*result.m_collisionObject, result.m_localShapeInfo, result.m_hitNormalLocal, normalInWorld,
                          result.m_hitFraction))
            return m_closestHitFraction;
        // Bullet's own `hasHit` reads this field.
        m_collisionObject = result.m_collisionObject;
        // The fraction tells Bullet how far it still has to look. When only the nearest hit is
        // wanted, it shrinks to the hit so that farther ones are passed over; otherwise it stays
        // whole and they still come in.
        if (!gatherer.all) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct SweepGatherer : btCollisionWorld::ConvexResultCallback {
    HitGatherer& gatherer;
    explicit SweepGatherer(HitGatherer& shared) : gatherer(shared) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return gatherer.Sees(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        if (!gatherer.Add(*result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitNormalLocal, normalInWorld,
                          result.m_hitFraction))
            return m_closestHitFraction;
        // As with rays, shortening the sweep here would lose farther colliders when all are
        // wanted.
        if (!gatherer.all) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }
};

/// Collects the colliders that a probe touches, or cuts into deeper than `depth` solver units.
struct ContactGatherer : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    // Bullet may name the probe as either object of a contact, so it is recognised by its address.
    const btCollisionObject& probe;
    QueryFilter filter;
    float depth;
    std::vector<ColliderId> found;

    ContactGatherer(const PhysicsWorld& owner, const btCollisionObject& object, const QueryFilter& queryFilter,
                    float minimumDepth)
        : world(owner), probe(object), filter(queryFilter), depth(minimumDepth) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        // The distance is negative where the shapes cut into each other. With a depth of 0.001, a
        // distance of -0.0005 is dropped and -0.002 kept; with a depth of 0, bare touching counts
        // and a gap does not.
        if (point.getDistance() > -depth) return 0;
        const bool probeFirst = first->getCollisionObject() == &probe;
        const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
        // The index must come from the same side as the other object, or it would number a part of
        // the probe.
        const ColliderId id = world.ColliderOf(other, probeFirst ? secondIndex : firstIndex);
        // A pair can yield several contact points, hence the check for an id already found.
        if (id && !Contains(found, id)) found.push_back(id);
        // Bullet makes no use of what a contact callback returns.
        return 0;
    }
};
}  // namespace

std::vector<ColliderId> PhysicsQueries::StartingInside(btCollisionShape& shape, const Pose& pose,
                                                       const QueryFilter& filter) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToSolver(pose));
    // The tolerance keeps a shape that merely rests on a floor from counting as inside it, so a
    // cast can still hit that floor.
    ContactGatherer gatherer(_world, probe, filter, InsideTolerance);
    _world.Native().contactTest(&probe, gatherer);
    return gatherer.found;
}

std::vector<RaycastHit> PhysicsQueries::Ray(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            const QueryFilter& filter, bool all) const {
    if (!Usable(origin, direction, maxDistance)) return {};
    // A tiny sphere stands in for the point. Its radius equals the tolerance, so it passes the
    // depth test about when its centre crosses the surface: 0.0005 outside gives a depth of
    // 0.0005, which is dropped, and 0.0005 inside gives 0.0015, which is kept.
    static btSphereShape point(InsideTolerance);
    // Normalised so that `maxDistance` is in metres whatever the length given: (0, 0, 5) with 10 m
    // ends 10 m away, not 50.
    const Vec3 unit = glm::normalize(direction);
    HitGatherer gatherer{_world, filter, StartingInside(point, {origin}, filter), origin, unit, maxDistance, all};
    RayGatherer callback(gatherer);
    _world.Native().rayTest(ToSolver(origin), ToSolver(origin + unit * maxDistance), callback);
    // Bullet reports hits in no order of distance, so the promised order is made here.
    SortByDistance(gatherer.hits);
    return gatherer.hits;
}

std::optional<RaycastHit> PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  const QueryFilter& filter) const {
    std::vector<RaycastHit> hits = Ray(origin, direction, maxDistance, filter, false);
    // With `all` off, at most one hit comes back, the nearest.
    return hits.empty() ? std::nullopt : std::optional(hits[0]);
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                   const QueryFilter& filter) const {
    return Ray(origin, direction, maxDistance, filter, true);
}

std::vector<RaycastHit> PhysicsQueries::ShapeCast(const Shape& shape, const Pose& start, const Vec3& direction,
                                                  float maxDistance, const QueryFilter& filter, bool all) const {
    btCollisionShape* native = shape.Native();
    // Bullet sweeps only convex shapes, and the cast to btConvexShape below relies on this test.
    // Empty shapes, meshes and unusable input give no hits rather than an error.
    if (!native || !native->isConvex() || !Usable(start.position, direction, maxDistance)) return {};
    const Vec3 unit = glm::normalize(direction);
    HitGatherer gatherer{_world,      filter, StartingInside(*native, start, filter), start.position, unit,
                         maxDistance, all};
    SweepGatherer callback(gatherer);
    // Start and end share one rotation, so the shape slides without turning.
    const Pose end{start.position + unit * maxDistance, start.rotation};
    _world.Native().convexSweepTest(static_cast<btConvexShape*>(native), ToSolver(start), ToSolver(end), callback, 0);
    SortByDistance(gatherer.hits);
    return gatherer.hits;
}

std::optional<RaycastHit> PhysicsQueries::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                     float maxDistance, const QueryFilter& filter) const {
    std::vector<RaycastHit> hits = ShapeCast(Shape::Sphere(radius), {origin}, direction, maxDistance, filter, false);
    return hits.empty() ? std::nullopt : std::optional(hits[0]);
}

std::vector<RaycastHit> PhysicsQueries::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                      float maxDistance, const QueryFilter& filter) const {
    return ShapeCast(Shape::Sphere(radius), {origin}, direction, maxDistance, filter, true);
}

std::optional<RaycastHit> PhysicsQueries::BoxCast(const Pose& box, const Vec3& halfExtents, const Vec3& direction,
                                                  float maxDistance, const QueryFilter& filter) const {
    std::vector<RaycastHit> hits = ShapeCast(Shape::Box(halfExtents), box, direction, maxDistance, filter, false);
    return hits.empty() ? std::nullopt : std::optional(hits[0]);
}

std::vector<ColliderId> PhysicsQueries::Overlap(const Shape& shape, const Pose& pose, const QueryFilter& filter) const {
    btCollisionShape* native = shape.Native();
    if (!native) return {};
    btCollisionObject probe;
    probe.setCollisionShape(native);
    probe.setWorldTransform(ToSolver(pose));
    // A depth of 0 lets touching colliders count too, unlike in StartingInside.
    ContactGatherer gatherer(_world, probe, filter, 0);
    _world.Native().contactTest(&probe, gatherer);
    return gatherer.found;
}

std::vector<ColliderId> PhysicsQueries::OverlapSphere(const Vec3& center, float radius,
                                                      const QueryFilter& filter) const {
    return Overlap(Shape::Sphere(radius), {center}, filter);
}

std::vector<ColliderId> PhysicsQueries::OverlapBox(const Pose& box, const Vec3& halfExtents,
                                                   const QueryFilter& filter) const {
    return Overlap(Shape::Box(halfExtents), box, filter);
}

std::vector<ColliderId> PhysicsQueries::OverlapCapsule(const Vec3& a, const Vec3& b, float radius,
                                                       const QueryFilter& filter) const {
    const Vec3 axis = b - a;
    const float length = glm::length(axis);
    // When the ends coincide there is no axis to divide out, so the capsule stays unturned and is
    // in effect a sphere.
    const Quat turn = length > 1e-6f ? glm::rotation(Math::Up, axis / length) : Quat(1, 0, 0, 0);
    // The length given includes both round ends: centres 2 m apart with a radius of 0.5 m make a
    // capsule 3 m long, placed midway between them.
    return Overlap(Shape::Capsule(radius, length + 2 * radius), {(a + b) * 0.5f, turn}, filter);
}

namespace {
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    const btCollisionObject& probe;
    std::optional<PhysicsQueries::Separation> deepest;
    explicit DeepestContact(const btCollisionObject& object) : probe(object) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float distance = -point.getDistance() * InverseScale;
        // Touching or parted points are no penetration, and of the rest only the deepest stays:
        // depths of 0.1, 0.3 and 0.2 m leave 0.3.
        if (distance <= 0 || (deepest && deepest->distance >= distance)) return 0;
        // The normal points from the second object towards the first.
        const Vec3 normal = FromSolverDirection(point.m_normalWorldOnB);
        // The normal is flipped when the probe is the second object, so the direction leads the
        // probe out of the collider either way.
        deepest = {first->getCollisionObject() == &probe ? normal : -normal, distance};
        return 0;
    }
};
}  // namespace

std::optional<PhysicsQueries::Separation> PhysicsQueries::Penetration(const Shape& shape, const Pose& pose,
                                                                      ColliderId collider) const {
    const PhysicsCollider* other = _world.Collider(collider);
    // An id that the world does not know gives the same empty answer as shapes that do not meet.
    if (shape.Empty() || !other) return std::nullopt;
    btCollisionObject probe, target;
    probe.setCollisionShape(shape.Native());
    probe.setWorldTransform(ToSolver(pose));
    // The target is built from the collider's own shape and world pose, so a collider that is part
    // of a body is measured by itself, without its neighbours.
    target.setCollisionShape(other->GetShape().Native());
    target.setWorldTransform(ToSolver(_world.ColliderWorldPose(collider)));
    DeepestContact contact(probe);
    _world.Native().contactPairTest(&probe, &target, contact);
    return contact.deepest;
}
