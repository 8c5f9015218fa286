// A world of bodies and colliders, stepped in fixed steps of 0.02 s. All of its interface is in metres,
// kilograms and seconds.
#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_clock.h"
#include "engine/physics/physics_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/slot_map.h"

#include <memory>

class btDiscreteDynamicsWorld;
class PhysicsQueries;
class TriggerTracker;

class PhysicsWorld {
public:
    static constexpr float StepSeconds = PhysicsClock::StepSeconds;
    /// Each step is solved as this many equal parts, which keeps small bodies steady.
    static constexpr int Substeps = 2;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 Gravity() const { return _gravity; }
    void SetGravity(const Vec3& metresPerSecondSquared);

    BodyId AddBody(const BodySettings& settings);
    /// Removes the body and every collider attached to it.
    void RemoveBody(BodyId id);
    PhysicsBody* Body(BodyId id) const { return _bodies.Find(id); }

    /// Empty when the shape is empty, the body is stale, or a mesh is asked to move with a body.
    ColliderId AddCollider(const ColliderSettings& settings);
    void RemoveCollider(ColliderId id);
    const PhysicsCollider* Collider(ColliderId id) const { return _colliders.Find(id); }
    /// Relative to the collider's body, or in the world without one.
    void SetColliderPose(ColliderId id, const Pose& pose);
    Pose ColliderWorldPose(ColliderId id) const;
    Bounds ColliderBounds(ColliderId id) const;
    /// Whether `body` passes through `collider` (a collider without a body, such as a character's
    /// capsule): neither the simulation nor the collider's sweeps let the two meet.
    void SetCollisionIgnored(BodyId body, ColliderId collider, bool ignored);

    /// One fixed step: the simulation in its substeps, then the trigger events.
    void Step();

    PhysicsQueries& Queries() const { return *_queries; }

    /// Raised after the simulation of a step: the trigger first, then the collider in it.
    Event<ColliderId, ColliderId> TriggerEntered, TriggerStayed, TriggerExited;

    btDiscreteDynamicsWorld& Native() const;
    /// The collider that a solver object stands for; `child` numbers the parts of a body.
    ColliderId ColliderOf(const btCollisionObject& object, int child) const;
    BodyId BodyOf(const btCollisionObject& object) const;

private:
    struct Solver;
    void AddOwnObject(PhysicsCollider& collider);
    void FollowBodies();

    std::unique_ptr<Solver> _solver;
    std::unique_ptr<PhysicsQueries> _queries;
    std::unique_ptr<TriggerTracker> _triggers;
    SlotMap<PhysicsBody, BodyId> _bodies;
    SlotMap<PhysicsCollider, ColliderId> _colliders;
    Vec3 _gravity{0, -9.81f, 0};
};
