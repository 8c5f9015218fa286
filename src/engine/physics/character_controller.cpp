/*
 * Ties a scene object to a CapsuleController that is created on enabling and destroyed by Release.
 * A move first takes over any pose the object was given from elsewhere, then sweeps, then writes
 * the result back, and _poseVersion marks the last pose on which both agreed. Without a body,
 * moves do nothing and the setters just store values for the next enabling.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/scene_physics.h"

CollisionFlags CharacterController::Move(const Vec3& displacement) {
    if (!_body) return CollisionFlags::None;
    // Without this, the write below would drag an object that the game has moved back to the
    // capsule's old place.
    FollowObject();
    const CollisionFlags flags = _body->Move(displacement);
    Owner().SetPosition(_body->Position());
    // Read after the write, so that the next FollowObject does not take this move for one by the
    // game.
    _poseVersion = Owner().PoseVersion();
    return flags;
}

const std::vector<ControllerHit>& CharacterController::Hits() const {
    static const std::vector<ControllerHit> none;
    return _body ? _body->Hits() : none;
}

void CharacterController::SetHeight(float metres) {
    height = metres;
    if (_body) _body->SetHeight(metres);
}

void CharacterController::SetCenter(const Vec3& offset) {
    center = offset;
    if (_body) _body->SetCenter(offset);
}

void CharacterController::Enabled() {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return;
    // The capsule gets copies. A later write to `radius` or `stepOffset` reaches it at the next
    // enabling, whereas SetHeight and SetCenter pass theirs on.
    _body = std::make_unique<CapsuleController>(physics->Physics(), ControllerSettings{.position = Owner().Position(),
                                                                                       .radius = radius,
                                                                                       .height = height,
                                                                                       .center = center,
                                                                                       .stepOffset = stepOffset,
                                                                                       .slopeLimit = slopeLimit,
                                                                                       .skinWidth = skinWidth,
                                                                                       .layer = Owner().Layer()});
    _poseVersion = Owner().PoseVersion();
    physics->Add(*this);
}

void CharacterController::Disabled() { Release(); }

void CharacterController::Release() {
    if (!_body) return;
    _body.reset();
    if (ScenePhysics* physics = ScenePhysics::Current()) physics->Remove(*this);
}

void CharacterController::FollowObject() {
    // SetPosition clears the grounded flag, so it must not run for an unchanged pose. The caller
    // makes sure that _body exists.
    if (Owner().PoseVersion() == _poseVersion) return;
    _body->SetPosition(Owner().Position());
    _poseVersion = Owner().PoseVersion();
}
