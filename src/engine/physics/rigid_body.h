// A body that the physics moves, or that the game moves and that pushes what is in its way. The
// colliders at and below its object make its shape; its object follows it every frame.
#pragma once

#include "engine/physics/physics_body.h"
#include "engine/scene/component.h"

class RigidBody : public Component {
public:
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool isKinematic = false;
    bool interpolate = false;
    bool continuous = false;
    float friction = 0.6f;
    float restitution = 0;
    float rollingFriction = 0;  ///< Metres of lever arm.
    float sleepSpeed = 0.1f;    ///< Metres a second.
    int layer = -1;             ///< -1: the object's layer.
    AUTHORED(RigidBody, mass, linearDamping, angularDamping, isKinematic, interpolate, continuous, friction,
             restitution, rollingFriction, sleepSpeed, layer)

    BodyId Id() const { return _id; }
    /// The live body, or null while the component is disabled.
    PhysicsBody* Body() const;
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    /// Puts a dynamic body at rest where its object stands now; it sleeps until something wakes it.
    void Sleep();

private:
    friend class ScenePhysics;
    void Enabled() override;
    void Disabled() override;
    /// Before a step: a kinematic body goes where its object went; a moved dynamic one is put there.
    void Follow();
    /// Before a frame: the object takes the body's pose, between the last two steps when interpolating.
    void WriteBack(float alpha);
    void AttachColliders(bool attach);

    BodyId _id;
    uint32_t _poseVersion = 0;
};
