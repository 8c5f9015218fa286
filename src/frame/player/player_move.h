// The motor of the player's body: walking, sprinting, crouching with a head-room check, a queued jump,
// gravity, and a velocity handed over by a platform that fades out. It drives the body's character
// controller along the yaw that the look set in the same frame.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/capsule_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class CharacterController;
class Player;

class PlayerMove : public Component {
public:
    float moveSpeed = 3.5f;  ///< Metres a second.
    float sprintSpeed = 6;
    float speedChangeRate = 12;        ///< How fast the speed follows its target, per second.
    float gravity = -18;               ///< Metres a second squared.
    float groundedStickVelocity = -2;  ///< Metres a second kept while grounded, pressing onto the ground.
    bool canJump = true;
    float jumpHeight = 1.1f;  ///< Metres at the apex.
    float crouchSpeed = 1.8f;
    float crouchHeight = 1;       ///< Controller height fully crouched, metres.
    float crouchChangeRate = 10;  ///< Crouch weight a second.
    LayerMask standUpBlockers = LayerMask::Everything();
    AUTHORED(PlayerMove, moveSpeed, sprintSpeed, speedChangeRate, gravity, groundedStickVelocity, canJump, jumpHeight,
             crouchSpeed, crouchHeight, crouchChangeRate, standUpBlockers)

    static constexpr float InheritedAirDrag = 0.5f;  ///< Metres a second squared.
    static constexpr float InheritedGroundDrag = 20;
    static constexpr float MoveThresholdSquared = 0.0001f;
    static constexpr float CrouchThreshold = 0.5f;

    bool IsGrounded() const;
    bool IsMoving() const;
    bool IsSprinting() const { return IsMoving() && SprintHeld() && !IsCrouching(); }
    bool IsCrouching() const { return _crouchWeight > CrouchThreshold; }
    float CurrentSpeed() const { return _speed; }
    float VerticalVelocity() const { return _verticalVelocity; }
    bool SprintHeld() const;
    float GroundSpeedScale() const { return _groundSpeedScale; }
    void SetGroundSpeedScale(float scale) { _groundSpeedScale = Math::Clamp(scale, 0.1f, 1); }
    float SpeedScale() const { return _speedScale; }
    void SetSpeedScale(float scale) { _speedScale = Math::Clamp(scale, 0.1f, 1); }
    bool CrouchUnlocked() const { return _crouchUnlocked; }
    void SetCrouchUnlocked(bool unlocked) { _crouchUnlocked = unlocked; }
    bool Suspended() const { return _suspended; }
    void SetSuspended(bool suspended) { _suspended = suspended; }
    CharacterController* Controller() const;

    void Resolve(Player& player);
    void Tick(float deltaTime);
    /// Queues a jump for the next tick, unless the controls are off.
    void QueueJump();
    /// Puts the body at `position` at once, at rest.
    void Warp(const Vec3& position);
    void ResetVelocity();
    /// Leaving a platform: its horizontal velocity carries on, and its upward speed adds to ours.
    void Launch(const Vec3& platformVelocity);
    void Fling(const Vec3& velocity);
    /// The loading gate's step: falls and settles with no input; whether the body stands on ground.
    bool SettleForMobileEntry(float deltaTime);

    Event<> OnLockedCrouchPressed;
    /// After each move of the mover, with what it touched: platforms and loose bodies answer to it.
    Event<const std::vector<ControllerHit>&> OnMoved;

private:
    void Destroyed() override;

    void CrouchStep(float dt);
    bool WantsCrouch();
    bool CanStandUp() const;
    void ApplyCrouchShape();
    void GravityStep(float dt);
    void MoveStep(const Vec2& input, float dt);

    Player* _player = nullptr;
    Ref<CharacterController> _controller;
    float _speed = 0;
    float _verticalVelocity = 0;
    bool _jumpQueued = false;
    Vec3 _inherited{0};
    float _standingHeight = 0;
    Vec3 _standingCenter{0};
    float _standingPivotY = 0;
    float _crouchWeight = 0;
    bool _sprintUnlocked = true;
    bool _crouchUnlocked = true;
    bool _crouchHeldLastTick = false;
    float _speedScale = 1;
    float _groundSpeedScale = 1;
    bool _suspended = false;
    Subscription _jumpPresses;
};
