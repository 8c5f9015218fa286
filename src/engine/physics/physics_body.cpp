/*
 * Wraps one Bullet rigid body and keeps the engine's view of it in step with the solver's.
 * Colliders live in parallel lists whose order matches the children of a compound shape, and a
 * change to them ends in Refit, which picks the solver's shape, offset, mass and sweep settings
 * anew. Around a step, BeforeSubstep feeds planned moves and gathered forces to the solver, then
 * AfterStep reads the resulting pose back. Poses handed out come from `_previous` and `_current`,
 * not straight from Bullet.
 */
#include "engine/physics/physics_body.h"

#include "engine/physics/bullet_bridge.h"

#include <btBulletDynamicsCommon.h>

using namespace BulletBridge;

namespace {
btVector3 ToRadians(const Vec3& degrees) { return ToSolverDirection(degrees * Math::DegToRad); }
}  // namespace

// The mass is held at 1e-4 or more because Bullet takes a mass of zero to mean a body that cannot
// move. ApplyType has to run before the body is added, as Bullet looks at the static and kinematic
// flags on adding to decide on gravity and on its list of moving bodies.
PhysicsBody::PhysicsBody(BodyId id, const BodySettings& settings, btDiscreteDynamicsWorld& world)
    : _id(id),
      _world(world),
      _compound(std::make_unique<btCompoundShape>(false)),
      _type(settings.type),
      _layer(settings.layer),
      _mass(std::max(settings.mass, 1e-4f)),
      _material(settings.material),
      _continuous(settings.continuous),
      _interpolate(settings.interpolate),
      _previous(settings.pose),
      _current(settings.pose) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, _compound.get());
    info.m_startWorldTransform = ToSolver(settings.pose);
    _body = std::make_unique<btRigidBody>(info);
    Tag(*_body, ObjectKind::Body, this, _layer, false);
    SetDamping(settings.linearDamping, settings.angularDamping);
    SetMaterial(settings.material);
    SetSleepThresholds(settings.sleepSpeed, settings.sleepAngularSpeed);
    ApplyType();
    _world.addRigidBody(_body.get(), static_cast<int>(Layers::Bit(_layer)), AllLayers);
}

// The world keeps a plain pointer to the body, so it must let go before `_body` is freed.
PhysicsBody::~PhysicsBody() { _world.removeRigidBody(_body.get()); }

void PhysicsBody::SetType(BodyType type) {
    if (type == _type) return;
    _type = type;
    _moving = false;
    ApplyType();
    // Bullet sorts bodies into static and moving ones only when they are added, so a new type
    // needs a fresh entry.
    Readd();
}

void PhysicsBody::ApplyType() {
    const bool dynamic = _type == BodyType::Dynamic;
    // Both flags are cleared first, or the mark of the former type would linger.
    int flags =
        _body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (_type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (_type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    _body->setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    // Without colliders the inertia stays zero, which Bullet takes as a body that does not turn.
    if (dynamic && !_colliders.empty()) SolverShape().calculateLocalInertia(_mass, inertia);
    _body->setMassProps(dynamic ? _mass : 0, inertia);
    _body->updateInertiaTensor();
    if (!dynamic) {
        _body->setLinearVelocity(btVector3(0, 0, 0));
        _body->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Forced, because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, and a body that
    // stops being kinematic could then never sleep.
    _body->forceActivationState(_type == BodyType::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Sweeping depends on the type and the shape, so it is worked out again here from the stored
    // wish.
    SetContinuous(_continuous);
}

void PhysicsBody::Readd() {
    _world.removeRigidBody(_body.get());
    _world.addRigidBody(_body.get(), static_cast<int>(Layers::Bit(_layer)), AllLayers);
}

Pose PhysicsBody::GetPose() const { return _current; }

// With a lone collider 1 m along x from the body, a body at x = 2 puts the solver's body at x = 3,
// before scaling. AfterStep undoes the same offset.
void PhysicsBody::PlaceSolverBody(const Pose& pose) { _body->setWorldTransform(ToSolver(pose * _offset)); }

void PhysicsBody::SetPose(const Pose& pose) {
    PlaceSolverBody(pose);
    // Bullet works out a kinematic body's velocity from the gap between these two transforms, so a
    // stale one would turn the teleport into a shove.
    _body->setInterpolationWorldTransform(_body->getWorldTransform());
    // Setting both keeps InterpolatedPose from sliding the body over from its old place.
    _previous = _current = pose;
    _moving = false;
    _world.updateSingleAabb(_body.get());
    if (_type != BodyType::Static) _body->activate(true);
}

void PhysicsBody::MoveTo(const Pose& pose) {
    if (_type != BodyType::Kinematic) return;
    // The path starts at the last finished step, so a second call before the next step simply
    // replaces the target.
    _moveFrom = _current;
    _moveTo = pose;
    _moving = true;
}

Pose PhysicsBody::InterpolatedPose(float alpha) const {
    if (!_interpolate) return _current;
    alpha = Math::Clamp01(alpha);
    return {Math::Lerp(_previous.position, _current.position, alpha),
            glm::slerp(_previous.rotation, _current.rotation, alpha)};
}

Vec3 PhysicsBody::Velocity() const { return FromSolver(_body->getLinearVelocity()); }

void PhysicsBody::SetVelocity(const Vec3& metresPerSecond) {
    if (_type != BodyType::Dynamic) return;
    _body->setLinearVelocity(ToSolver(metresPerSecond));
    // A zero velocity does not wake a sleeping body.
    if (metresPerSecond != Vec3(0)) _body->activate(true);
}

Vec3 PhysicsBody::AngularVelocity() const { return FromSolverDirection(_body->getAngularVelocity()) * Math::RadToDeg; }

void PhysicsBody::SetAngularVelocity(const Vec3& degreesPerSecond) {
    if (_type != BodyType::Dynamic) return;
    _body->setAngularVelocity(ToRadians(degreesPerSecond));
    if (degreesPerSecond != Vec3(0)) _body->activate(true);
}

void PhysicsBody::AddForce(const Vec3& force, ForceMode mode) {
    if (_type != BodyType::Dynamic || force == Vec3(0)) return;
    const btVector3 solver = ToSolver(force);
    switch (mode) {
        case ForceMode::Force: _force += FromSolverDirection(solver); break;
        // Times the mass, an acceleration becomes a force: 3 m/s² on 2 kg adds as much as 6 N. The
        // sum waits in `_force` until BeforeSubstep.
        case ForceMode::Acceleration: _force += FromSolverDirection(solver) * _mass; break;
        case ForceMode::Impulse: _body->applyCentralImpulse(solver); break;
        case ForceMode::VelocityChange: _body->setLinearVelocity(_body->getLinearVelocity() + solver); break;
    }
    _body->activate(true);
}

void PhysicsBody::SetDamping(float linear, float angular) {
    _body->setDamping(Math::Clamp01(linear), Math::Clamp01(angular));
}

void PhysicsBody::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    _body->setFriction(material.friction);
    _body->setRestitution(material.restitution);
    // Rolling and spinning friction turn a contact force into a torque and so carry a length,
    // which must be scaled; plain friction is a bare ratio.
    _body->setRollingFriction(material.rollingFriction * Scale);
    _body->setSpinningFriction(material.rollingFriction * Scale);
}

void PhysicsBody::SetContinuous(bool continuous) {
    _continuous = continuous;
    const bool sweeps = continuous && _type == BodyType::Dynamic && !_colliders.empty();
    // A box of 1 by 0.2 by 2 m has half sizes 0.5, 0.1 and 1, so the threshold is 0.1 m and the
    // sphere's radius 0.08 m, before scaling and margins. A threshold of zero turns sweeping off
    // in Bullet.
    float smallest = 0;
    if (sweeps) {
        btVector3 low, high;
        SolverShape().getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        smallest = std::min({half.x(), half.y(), half.z()});
    }
    // Motion beyond half the body's thinnest size in a substep is swept with a sphere inside the body.
    _body->setCcdMotionThreshold(sweeps ? smallest : 0);
    _body->setCcdSweptSphereRadius(sweeps ? smallest * 0.8f : 0);
}

void PhysicsBody::SetSleepThresholds(float speed, float angularSpeed) {
    _body->setSleepingThresholds(std::max(speed, 0.0f) * Scale, std::max(angularSpeed, 0.0f) * Math::DegToRad);
}

bool PhysicsBody::IsAsleep() const { return _body->getActivationState() == ISLAND_SLEEPING; }

void PhysicsBody::WakeUp() {
    if (_type != BodyType::Static) _body->activate(true);
}

void PhysicsBody::Sleep() {
    if (_type != BodyType::Dynamic) return;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->setActivationState(ISLAND_SLEEPING);
}

ColliderId PhysicsBody::ColliderAt(int child) const {
    // A lone collider is not wrapped in the compound, so the number is no child index and is
    // ignored.
    if (_colliders.size() == 1) return _colliders[0];
    return child >= 0 && child < static_cast<int>(_colliders.size()) ? _colliders[child] : ColliderId{};
}

btCollisionShape& PhysicsBody::SolverShape() const {
    if (_colliders.size() == 1) return *_shapes[0].Native();
    return *_compound;
}

void PhysicsBody::Attach(ColliderId collider, const Shape& shape, const Pose& local) {
    _compound->addChildShape(ToSolver(local), shape.Native());
    _colliders.push_back(collider);
    _shapes.push_back(shape);
    _locals.push_back(local);
    Refit();
}

void PhysicsBody::Detach(ColliderId collider) {
    const auto found = std::find(_colliders.begin(), _colliders.end(), collider);
    if (found == _colliders.end()) return;
    // The solver fills the gap with its last child, and so do we, to keep the numbering alike.
    const auto index = found - _colliders.begin();
    // Taking A out of [A, B, C] leaves [C, B] both in the compound and in the lists.
    _compound->removeChildShapeByIndex(static_cast<int>(index));
    std::swap(_colliders[index], _colliders.back());
    std::swap(_shapes[index], _shapes.back());
    std::swap(_locals[index], _locals.back());
    _colliders.pop_back();
    _shapes.pop_back();
    _locals.pop_back();
    Refit();
}

void PhysicsBody::SetColliderPose(ColliderId collider, const Pose& local) {
    const auto found = std::find(_colliders.begin(), _colliders.end(), collider);
    if (found == _colliders.end()) return;
    const auto index = found - _colliders.begin();
    // The last argument puts off refreshing the bounds, which Refit does anyway.
    _compound->updateChildTransform(static_cast<int>(index), ToSolver(local), false);
    _locals[index] = local;
    Refit();
}

void PhysicsBody::Refit() {
    // A lone collider is the solver's shape itself, for only single shapes are swept when fast.
    _compound->recalculateLocalAabb();
    // The offset must be set before PlaceSolverBody uses it, and the shape before ApplyType
    // computes inertia from it.
    _offset = _colliders.size() == 1 ? _locals[0] : Pose{};
    _body->setCollisionShape(&SolverShape());
    PlaceSolverBody(_current);
    _body->setInterpolationWorldTransform(_body->getWorldTransform());
    // This also wakes a sleeping dynamic body, so it responds to its new shape.
    ApplyType();
    _world.updateSingleAabb(_body.get());
    // Cached pairs hold collision algorithms chosen for the former shape; dropping them makes
    // Bullet choose again.
    if (btBroadphaseProxy* proxy = _body->getBroadphaseHandle())
        _world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, _world.getDispatcher());
}

void PhysicsBody::BeforeSubstep(float fraction) {
    if (_moving) {
        // At fraction 0.5, a move from 0 to 1 m stands at 0.5 m. The interpolation transform is
        // left alone, so Bullet sees the motion as velocity and pushes what it meets.
        const Pose pose{Math::Lerp(_moveFrom.position, _moveTo.position, fraction),
                        glm::slerp(_moveFrom.rotation, _moveTo.rotation, fraction)};
        PlaceSolverBody(pose);
    }
    // The force is applied afresh in each substep and cleared only by AfterStep, so it acts over
    // the whole step.
    if (_force != Vec3(0)) _body->applyCentralForce(ToSolverDirection(_force));
}

void PhysicsBody::AfterStep() {
    _previous = _current;
    _current = FromSolver(_body->getWorldTransform()) * _offset.Inverse();
    _moving = false;
    _force = Vec3(0);
}
