/*
 * Keeps Bullet's world and the maps of bodies and colliders in agreement, and advances them in
 * fixed steps. A solid collider on a body becomes part of that body's shape, while triggers and
 * colliders without a body get a collision object of their own; adding, moving and removing all
 * branch on this. In a step the bodies move first, then the objects that ride on them, and then
 * the triggers are updated. Calls with an id that no longer resolves do nothing or return an empty
 * value.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/trigger_tracker.h"

#include <btBulletDynamicsCommon.h>

using namespace BulletBridge;

namespace {
/// Two surfaces meet with the mean of their friction and bounce, so that a material means the same
/// against anything; rolling resistance adds up, for either surface may give way.
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Friction of 0.6 against 0.2 gives 0.4.
    return (a->getFriction() + b->getFriction()) / 2;
}
btScalar MeanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) / 2;
}
btScalar SumRolling(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getRollingFriction() + b->getRollingFriction();
}
btScalar SumSpinning(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getSpinningFriction() + b->getSpinningFriction();
}
}  // namespace

// The world keeps pointers to the other four members, so it is declared last: members are
// destroyed in reverse order, and the world goes while they still exist.
struct PhysicsWorld::Solver {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : _solver(std::make_unique<Solver>()) {
    // The step skips the boxes of inactive objects, so code that moves such an object by hand must
    // call updateSingleAabb.
    _solver->world.setForceUpdateAllAabbs(false);
    // These callbacks are globals of Bullet, as is the sleep time below, so they are shared by all
    // worlds in the process.
    gCalculateCombinedFrictionCallback = MeanFriction;
    gCalculateCombinedRestitutionCallback = MeanRestitution;
    gCalculateCombinedRollingFrictionCallback = SumRolling;
    gCalculateCombinedSpinningFrictionCallback = SumSpinning;
    // Overlap is corrected apart from the real velocities, so pushing bodies out of each other
    // does not add speed to them.
    _solver->world.getSolverInfo().m_splitImpulse = true;
    // Seconds that a body must stay below its sleep speeds before it sleeps.
    gDeactivationTime = 1;
    SetGravity(_gravity);
    _queries = std::make_unique<PhysicsQueries>(*this);
    _triggers = std::make_unique<TriggerTracker>(*this);
}

// The solver's world holds plain pointers to objects that the colliders own, so they are taken out
// before the members are destroyed.
PhysicsWorld::~PhysicsWorld() {
    _colliders.ForEach([&](PhysicsCollider& collider) {
        if (collider.Own()) _solver->world.removeCollisionObject(collider.Own());
    });
}

btDiscreteDynamicsWorld& PhysicsWorld::Native() const { return _solver->world; }

void PhysicsWorld::SetGravity(const Vec3& metresPerSecondSquared) {
    _gravity = metresPerSecondSquared;
    _solver->world.setGravity(ToSolver(_gravity));
}

BodyId PhysicsWorld::AddBody(const BodySettings& settings) {
    BodySettings checked = settings;
    // Layer 40, for instance, would shift past the 32 bits of a mask; it becomes layer 0.
    if (!Layers::Valid(checked.layer)) checked.layer = Layers::Default;
    return _bodies.Emplace([&](BodyId id) { return std::make_unique<PhysicsBody>(id, checked, _solver->world); });
}

void PhysicsWorld::RemoveBody(BodyId id) {
    PhysicsBody* body = Body(id);
    if (!body) return;
    // The ids are gathered first because RemoveCollider changes the map being walked. The body
    // goes last, since its parts must still find it to detach.
    std::vector<ColliderId> attached;
    _colliders.ForEach([&](PhysicsCollider& collider) {
        if (collider.Body() == id) attached.push_back(collider.Id());
    });
    for (ColliderId collider : attached) RemoveCollider(collider);
    _bodies.Remove(id);
}

ColliderId PhysicsWorld::AddCollider(const ColliderSettings& settings) {
    PhysicsBody* body = settings.body ? Body(settings.body) : nullptr;
    // A mesh may stand alone but is refused on a body of whatever type, even as a trigger.
    if (settings.shape.Empty() || (settings.body && (!body || !settings.shape.CanMove()))) return {};
    // A body's layer overrides the one in the collider's settings.
    const int layer = body ? body->Layer() : (Layers::Valid(settings.layer) ? settings.layer : Layers::Default);
    const ColliderId id =
        _colliders.Emplace([&](ColliderId fresh) { return std::make_unique<PhysicsCollider>(fresh, settings, layer); });
    PhysicsCollider& collider = *_colliders.Find(id);
    // A trigger on a body is kept out of the body's shape, where it would take part in contacts,
    // and gets its own object that follows the body.
    if (body && !settings.trigger)
        body->Attach(id, settings.shape, settings.pose);
    else
        AddOwnObject(collider);
    if (settings.trigger) _triggers->Track(id);
    return id;
}

void PhysicsWorld::AddOwnObject(PhysicsCollider& collider) {
    auto object = std::make_unique<btCollisionObject>();
    // Shape and transform are set before addCollisionObject, which computes the broad-phase box
    // from them.
    object->setCollisionShape(collider.GetShape().Native());
    object->setWorldTransform(ToSolver(ColliderWorldPose(collider.Id())));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsMoving() || collider.Body()) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(collider.Material().friction);
    object->setRestitution(collider.Material().restitution);
    // Rolling friction is a length and so is scaled to solver units; friction and restitution are
    // plain ratios.
    object->setRollingFriction(collider.Material().rollingFriction * Scale);
    Tag(*object, ObjectKind::Collider, &collider, collider.Layer(), collider.IsTrigger());
    // Triggers pair with nothing in the solver; they look for what is inside them after each step.
    const int mask = collider.IsTrigger() ? 0 : AllLayers;
    // The world only borrows the object; the collider becomes its owner at the end of this method.
    _solver->world.addCollisionObject(object.get(), static_cast<int>(Layers::Bit(collider.Layer())), mask);
    // A collider that is never moved needs no box refresh each step; moving ones are refreshed.
    object->forceActivationState(collider.IsMoving() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    collider.SetOwn(std::move(object));
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
    PhysicsCollider* collider = _colliders.Find(id);
    if (!collider) return;
    // Having an own object is what tells the two kinds apart: without one, the collider is a part
    // of its body's shape.
    if (collider->Own())
        _solver->world.removeCollisionObject(collider->Own());
    else if (PhysicsBody* body = Body(collider->Body()))
        body->Detach(id);
    _triggers->Forget(id);
    _colliders.Remove(id);
}

void PhysicsWorld::SetCollisionIgnored(BodyId body, ColliderId collider, bool ignored) {
    PhysicsBody* moving = Body(body);
    const PhysicsCollider* other = Collider(collider);
    // Only the body keeps the list: the solver and the sweeps ask it about the other object.
    if (moving && other && other->Own()) moving->Native().setIgnoreCollisionCheck(other->Own(), ignored);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
    PhysicsCollider* collider = _colliders.Find(id);
    if (!collider) return;
    // The local pose is stored before ColliderWorldPose reads it back.
    collider->SetLocalPose(pose);
    if (btCollisionObject* own = collider->Own()) {
        own->setWorldTransform(ToSolver(ColliderWorldPose(id)));
        _solver->world.updateSingleAabb(own);
    } else if (PhysicsBody* body = Body(collider->Body())) {
        body->SetColliderPose(id, pose);
    }
}

// A body at (1, 0, 0) without a turn and a local position of (0, 2, 0) give (1, 2, 0). A stale id
// gives the identity pose.
Pose PhysicsWorld::ColliderWorldPose(ColliderId id) const {
    const PhysicsCollider* collider = _colliders.Find(id);
    if (!collider) return {};
    const PhysicsBody* body = Body(collider->Body());
    return body ? body->GetPose() * collider->LocalPose() : collider->LocalPose();
}

Bounds PhysicsWorld::ColliderBounds(ColliderId id) const {
    const PhysicsCollider* collider = _colliders.Find(id);
    return collider ? collider->GetShape().BoundsAt(ColliderWorldPose(id)) : Bounds{};
}

void PhysicsWorld::Step() {
    constexpr float Substep = StepSeconds / Substeps;
    for (int substep = 1; substep <= Substeps; ++substep) {
        // With two substeps the fraction is 0.5 and then 1, the share of the step that is done
        // when the substep ends.
        const float fraction = static_cast<float>(substep) / Substeps;
        _bodies.ForEach([&](PhysicsBody& body) { body.BeforeSubstep(fraction); });
        // A maximum of 0 substeps makes Bullet advance once by exactly the time given, here 0.01
        // s, rather than save up time and interpolate by itself.
        _solver->world.stepSimulation(Substep, 0, Substep);
    }
    _bodies.ForEach([](PhysicsBody& body) { body.AfterStep(); });
    // The riding objects need the final body poses, and the triggers need the riding objects in
    // place, so this order matters.
    FollowBodies();
    _triggers->Update();
}

void PhysicsWorld::FollowBodies() {
    _colliders.ForEach([&](PhysicsCollider& collider) {
        btCollisionObject* own = collider.Own();
        // Solid parts of a body have no own object and move with it, so what passes here is the
        // triggers on bodies.
        if (!own || !collider.Body()) return;
        own->setWorldTransform(ToSolver(ColliderWorldPose(collider.Id())));
        _solver->world.updateSingleAabb(own);
    });
}

// The object's kind decides which type its user pointer is read as, so the tag and the pointer
// must agree. An own object stands for one collider, and `child` is ignored.
ColliderId PhysicsWorld::ColliderOf(const btCollisionObject& object, int child) const {
    if (KindOf(object) == ObjectKind::Body)
        return static_cast<const PhysicsBody*>(object.getUserPointer())->ColliderAt(child);
    return static_cast<const PhysicsCollider*>(object.getUserPointer())->Id();
}

BodyId PhysicsWorld::BodyOf(const btCollisionObject& object) const {
    if (KindOf(object) == ObjectKind::Body) return static_cast<const PhysicsBody*>(object.getUserPointer())->Id();
    return static_cast<const PhysicsCollider*>(object.getUserPointer())->Body();
}
