/*
 * Answers a capsule's questions by running Bullet's convex sweep, contact and ray tests, each with
 * a callback that filters objects through Blocks and keeps one result. Every query looks its own
 * collider up by id, converts metres to solver units on the way in and converts the answer back on
 * the way out. Sweep and SurfaceBelow are single tests, while Depenetration repeats its test from
 * each corrected place.
 */
#include "engine/physics/capsule_sweeper.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

using namespace BulletBridge;

namespace {
/// Solver units of overlap that are left alone, so that resting contact does not count as stuck.
constexpr float DepthTolerance = 1e-3f;
// Stepping out of one collider can push the capsule into another, so the test repeats. The limit
// bounds the cost in a gap too tight to leave, and the offset reached by then is returned as it
// is.
constexpr int DepenetrationRounds = 4;

// With a null `self` everything except triggers blocks. Otherwise the object can also decline the
// pair through checkCollideWith.
bool Blocks(const btCollisionObject& object, const btCollisionObject* self) {
    if (&object == self || IsTrigger(object)) return false;
    return !self || object.checkCollideWith(self);
}

// Keeps the nearest surface that faces the motion. Moving along (1, 0, 0), a wall with normal (-1,
// 0, 0) gives a dot product of -1 and is recorded, while a floor with normal (0, 1, 0) gives 0 and
// is passed over.
struct BlockingSweep : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    const btCollisionObject* self;
    btVector3 direction;
    float length;
    std::optional<SweepHit> hit;

    BlockingSweep(const PhysicsWorld& owner, const btCollisionObject* own, const Vec3& along, float metres)
        : world(owner), self(own), direction(ToSolverDirection(along)), length(metres) {}
    // Replaces Bullet's group and mask test, so Blocks alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(*static_cast<const btCollisionObject*>(proxy->m_clientObject), self);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        normal.safeNormalize();
        // Surfaces that the capsule slides along or leaves do not stop it.
        if (normal.dot(direction) > -1e-3f) return m_closestHitFraction;
        // Bullet drops hits beyond this fraction, so lowering it only for accepted hits lets a
        // farther wall still be found behind a surface that was passed over.
        m_closestHitFraction = result.m_hitFraction;
        // Bullet gives no shape info for a hit on a plain convex shape, which then counts as child
        // 0.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep. The fraction
        // becomes metres: 0.25 of a 2 metre sweep is 0.5.
        hit = SweepHit{world.ColliderOf(object, child), world.BodyOf(object), FromSolver(result.m_hitPointLocal),
                       FromSolverDirection(normal), result.m_hitFraction * length};
        return result.m_hitFraction;
    }
};

struct BlockingRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    BlockingRay(const btVector3& from, const btVector3& to, const btCollisionObject* own)
        : ClosestRayResultCallback(from, to), self(own) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(*static_cast<const btCollisionObject*>(proxy->m_clientObject), self);
    }
};

// `depth` starts at the tolerance and only grows, so a value still equal to it afterwards means
// that no overlap worth leaving was found.
struct DeepestOverlap : btCollisionWorld::ContactResultCallback {
    const btCollisionObject& probe;
    const btCollisionObject* self;
    btVector3 push{0, 0, 0};
    float depth = DepthTolerance;

    DeepestOverlap(const btCollisionObject& object, const btCollisionObject* own) : probe(object), self(own) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The upcast gives null for an object that is not a rigid body, and such an object counts
        // as immovable.
        const auto* body = btRigidBody::upcast(&object);
        return Blocks(object, self) && !(body && !body->isStaticOrKinematicObject());
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Distance is negative in overlap: -0.05 is a depth of 0.05 and replaces an earlier 0.03.
        if (-point.getDistance() <= depth) return 0;
        depth = -point.getDistance();
        // The normal points from the second object towards the first.
        push = (first->getCollisionObject() == &probe ? 1 : -1) * point.m_normalWorldOnB * depth;
        return 0;
    }
};
}  // namespace

std::optional<SweepHit> CapsuleSweeper::Sweep(const Vec3& center, const Vec3& direction, float distance) const {
    if (distance <= 0) return std::nullopt;
    const PhysicsCollider* self = _world.Collider(_self);
    BlockingSweep sweep(_world, self ? self->Own() : nullptr, direction, distance);
    const btTransform from(btQuaternion::getIdentity(), ToSolver(center));
    const btTransform to(btQuaternion::getIdentity(), ToSolver(center + direction * distance));
    // The cast requires the shape to be a convex one; a triangle mesh must not get here.
    _world.Native().convexSweepTest(static_cast<btConvexShape*>(_capsule.Native()), from, to, sweep, 0);
    return sweep.hit;
}

Vec3 CapsuleSweeper::Depenetration(const Vec3& center) const {
    const PhysicsCollider* self = _world.Collider(_self);
    btCollisionObject probe;
    probe.setCollisionShape(_capsule.Native());
    btVector3 offset(0, 0, 0);
    for (int round = 0; round < DepenetrationRounds; ++round) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToSolver(center) + offset));
        DeepestOverlap overlap(probe, self ? self->Own() : nullptr);
        _world.Native().contactTest(&probe, overlap);
        // Has to come before the push is used: with nothing recorded it is still zero and has no
        // direction to normalise.
        if (overlap.depth <= DepthTolerance) break;
        // Goes slightly past the surface so that the next round does not find the same contact: a
        // depth of 0.1 solver units moves the capsule 0.101 + 0.001 = 0.102.
        offset += overlap.push * (1 + 1e-2f) + overlap.push.normalized() * DepthTolerance;
    }
    return FromSolver(offset);
}

std::optional<Vec3> CapsuleSweeper::SurfaceBelow(const Vec3& point, float depth) const {
    const PhysicsCollider* self = _world.Collider(_self);
    const btVector3 from = ToSolver(point), to = ToSolver(point - Math::Up * depth);
    BlockingRay ray(from, to, self ? self->Own() : nullptr);
    _world.Native().rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    Vec3 normal = FromSolverDirection(ray.m_hitNormalWorld.safeNormalize());
    // The answer never points downwards, whichever way the surface faces: (0, -1, 0) becomes (0,
    // 1, 0).
    return normal.y < 0 ? -normal : normal;
}
