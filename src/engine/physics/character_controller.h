// The player's body: a capsule that the game moves by sweeping. Its object goes where the capsule goes.
#pragma once

#include "engine/physics/capsule_controller.h"
#include "engine/scene/component.h"

#include <memory>

class CharacterController : public Component {
public:
    float radius = 0.4f;
    float height = 1.8f;
    Vec3 center{0, 0.9f, 0};
    float stepOffset = 0.3f;
    float slopeLimit = 45;  ///< Degrees.
    float skinWidth = 0.02f;
    AUTHORED(CharacterController, radius, height, center, stepOffset, slopeLimit, skinWidth)

    /// Moves by `displacement` metres as far as the world lets it, and the object with it.
    CollisionFlags Move(const Vec3& displacement);
    bool IsGrounded() const { return _body && _body->IsGrounded(); }
    CollisionFlags Flags() const { return _body ? _body->Flags() : CollisionFlags::None; }
    /// What the last move touched, for the game to push or ride.
    const std::vector<ControllerHit>& Hits() const;

    float Height() const { return height; }
    void SetHeight(float metres);
    Vec3 Center() const { return center; }
    void SetCenter(const Vec3& offset);
    float Radius() const { return radius; }
    ColliderId Collider() const { return _body ? _body->Collider() : ColliderId{}; }

private:
    friend class ScenePhysics;
    void Enabled() override;
    void Release();
    void Disabled() override;
    /// Takes the object's place when the game has put it somewhere else.
    void FollowObject();

    std::unique_ptr<CapsuleController> _body;
    uint32_t _poseVersion = 0;
};
