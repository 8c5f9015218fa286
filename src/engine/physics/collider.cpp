/*
 * Gives a component its counterpart in the physics world for as long as it is enabled. Attach
 * builds the shape at the object's scale and places it relative to a body or in the world, Detach
 * takes it out, and Refresh does both in turn. A set _id means attached, which makes a repeated
 * Attach or Detach harmless.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"

namespace {
/// `object`'s pose relative to `frame`.
Pose Relative(const SceneObject& frame, const SceneObject& object) {
    const Pose world{object.Position(), object.Rotation()};
    return Pose{frame.Position(), frame.Rotation()}.Inverse() * world;
}
}  // namespace

// The search starts at the collider's own object. A body that is disabled or has no id is passed
// over, so one further up can be chosen.
RigidBody* Collider::AttachedBody() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        RigidBody* body = object->GetComponent<RigidBody>();
        if (body && body->IsActiveAndEnabled() && body->Id()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    ScenePhysics* physics = ScenePhysics::Current();
    return physics ? physics->Physics().ColliderBounds(_id) : Bounds{Owner().Position(), Owner().Position()};
}

void Collider::Refresh() {
    if (!IsActiveAndEnabled()) return;
    // Attach returns at once while _id is set, so the old collider has to go first.
    Detach();
    Attach();
}

void Collider::Enabled() { Attach(); }
void Collider::Disabled() { Detach(); }

void Collider::Attach() {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics || _id) return;
    const Vec3 scale = Owner().LossyScale();
    // The offset scales with the object: a center of (0, 1, 0) at scale 2 lies 2 metres up.
    const Pose local{center * scale, Quat(1, 0, 0, 0)};
    ColliderSettings settings{.shape = BuildShape(scale),
                              .layer = Owner().Layer(),
                              .trigger = isTrigger,
                              .material = {friction, restitution, 0}};
    RigidBody* body = AttachedBody();
    // Leaves _id empty, so a later Detach has nothing to undo. Triggers are exempt.
    if (body && !settings.shape.CanMove() && !isTrigger) {
        Log::Warning("{}: a mesh collider on a moving body must be convex; it is left out", Name());
        return;
    }
    settings.body = body ? body->Id() : BodyId{};
    // With the body at x = 5 and an unrotated object at x = 7, the collider sits at x = 2 in the
    // body's frame, plus its center.
    settings.pose =
        body ? Relative(body->Owner(), Owner()) * local : Pose{Owner().Position(), Owner().Rotation()} * local;
    _id = physics->Physics().AddCollider(settings);
    _poseVersion = Owner().PoseVersion();
    if (_id) physics->Add(*this);
}

void Collider::Detach() {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics || !_id) return;
    physics->Remove(*this);
    physics->Physics().RemoveCollider(_id);
    _id = {};
}

void Collider::Follow() {
    ScenePhysics* physics = ScenePhysics::Current();
    const PhysicsCollider* collider = physics ? physics->Physics().Collider(_id) : nullptr;
    // A collider on a body is carried by that body, so only one standing alone is moved here.
    if (!collider || collider->Body() || Owner().PoseVersion() == _poseVersion) return;
    // The center uses the present scale, but the shape keeps the scale it was built with until
    // Refresh.
    const Pose local{center * Owner().LossyScale(), Quat(1, 0, 0, 0)};
    physics->Physics().SetColliderPose(_id, Pose{Owner().Position(), Owner().Rotation()} * local);
    _poseVersion = Owner().PoseVersion();
}
