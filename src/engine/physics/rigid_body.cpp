/*
 * Ties a scene object to a body in the physics world and carries poses both ways. Follow passes
 * changes made by the game to the body before a step, and WriteBack gives a dynamic body's motion
 * to the object before a frame. Both compare or record the object's pose version, which is how the
 * game's moves are told from the physics' own.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/scene_physics.h"

PhysicsBody* RigidBody::Body() const {
    ScenePhysics* physics = ScenePhysics::Current();
    return physics ? physics->Physics().Body(_id) : nullptr;
}

void RigidBody::SetKinematic(bool kinematic) {
    // The flag is stored even without a live body, so the next Enabled creates the right type.
    isKinematic = kinematic;
    if (PhysicsBody* body = Body()) body->SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void RigidBody::Sleep() {
    PhysicsBody* body = Body();
    if (!body || body->Type() != BodyType::Dynamic) return;
    Follow();  // The pose is taken now: a later pre-step teleport would wake the body again.
    body->Sleep();
}

void RigidBody::Enabled() {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return;
    BodySettings settings;
    settings.type = isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    settings.pose = {Owner().Position(), Owner().Rotation()};
    settings.layer = layer >= 0 ? layer : Owner().Layer();
    settings.mass = mass;
    settings.linearDamping = linearDamping;
    settings.angularDamping = angularDamping;
    settings.material = {friction, restitution, rollingFriction};
    settings.continuous = continuous;
    settings.interpolate = interpolate;
    settings.sleepSpeed = sleepSpeed;
    _id = physics->Physics().AddBody(settings);
    _poseVersion = Owner().PoseVersion();
    physics->Add(*this);
    // The colliders are refreshed last, once the body exists and its id is stored.
    AttachColliders(true);
}

void RigidBody::Disabled() {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return;
    // RemoveBody also removes the colliders attached to the body, so they are detached before it.
    AttachColliders(false);
    physics->Physics().RemoveBody(_id);
    physics->Remove(*this);
    _id = {};
    // Colliders left behind stand alone, or join a body further up.
    AttachColliders(true);
}

void RigidBody::AttachColliders(bool attach) {
    std::vector<Collider*> colliders;
    Owner().GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        if (!collider->IsActiveAndEnabled()) continue;
        if (attach)
            collider->Refresh();
        else
            collider->Detach();
    }
}

void RigidBody::Follow() {
    PhysicsBody* body = Body();
    if (!body || Owner().PoseVersion() == _poseVersion) return;
    const Pose pose{Owner().Position(), Owner().Rotation()};
    // A kinematic body is moved towards the pose during the step, while a dynamic one is placed
    // there outright.
    if (body->Type() == BodyType::Kinematic)
        body->MoveTo(pose);
    else
        body->SetPose(pose);
    _poseVersion = Owner().PoseVersion();
}

void RigidBody::WriteBack(float alpha) {
    PhysicsBody* body = Body();
    // Kinematic bodies take their pose from the object, so nothing is written back for them.
    if (!body || body->Type() != BodyType::Dynamic || body->IsAsleep()) return;
    const Pose pose = body->InterpolatedPose(alpha);
    Owner().SetPose(pose.position, pose.rotation);
    // SetPose on the object can change its version. Without recording it, the next Follow would
    // take the body's own motion for a move by the game and reset the body to the interpolated
    // pose.
    _poseVersion = Owner().PoseVersion();
}
