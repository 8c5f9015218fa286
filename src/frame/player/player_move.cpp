/*
 * Drives the body's controller one tick at a time from input and a few stored velocities. Tick
 * reshapes the capsule for crouching, then works out the vertical velocity, then makes a single
 * controller move that adds walking, vertical and inherited velocity. Resolve has to run first,
 * since it finds the controller and records the standing measures that crouching is reckoned from.
 * Launch, Fling and Warp write the same velocity fields between ticks, and the next step picks
 * them up.
 */
#include "frame/player/player_move.h"

#include "engine/physics/character_controller.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"

#include <cmath>
#include <limits>

CharacterController* PlayerMove::Controller() const { return _controller.Get(); }

bool PlayerMove::IsGrounded() const {
    const CharacterController* controller = _controller.Get();
    return controller && controller->IsGrounded();
}

bool PlayerMove::IsMoving() const {
    if (!_player) return false;
    const Vec2 move = _player->Input().Move();
    return glm::dot(move, move) > MoveThresholdSquared;
}

bool PlayerMove::SprintHeld() const { return _sprintUnlocked && _player && _player->Input().IsSprinting(); }

// Must run while the body is upright: the pivot height read here is the base that ApplyCrouchShape
// lowers from, so a crouched reading would sink the view for good.
void PlayerMove::Resolve(Player& player) {
    _player = &player;
    _controller = GetComponent<CharacterController>();
    if (CharacterController* controller = _controller.Get()) {
        _standingHeight = controller->height;
        _standingCenter = controller->center;
    }
    if (Transform* pivot = player.Look().CameraPivot()) _standingPivotY = pivot->LocalPosition().y;
    _jumpPresses = player.Input().OnJumpPressed.Subscribe([this] { QueueJump(); });
}

void PlayerMove::Destroyed() { _jumpPresses.Reset(); }

void PlayerMove::Tick(float deltaTime) {
    if (_suspended) {
        // A jump pressed while suspended is dropped, so it does not go off when the suspension
        // ends. The velocities stay as they were.
        _jumpQueued = false;
        return;
    }
    // Gravity comes before the move so that a jump lifts the body in the same tick, and after the
    // crouch because a jump depends on the crouch weight.
    CrouchStep(deltaTime);
    GravityStep(deltaTime);
    MoveStep(_player ? _player->Input().Move() : Vec2(0), deltaTime);
}

void PlayerMove::QueueJump() {
    if (!_player || _player->ControlsEnabled()) _jumpQueued = true;
}

// Uses `_player` unchecked; CrouchStep tests it first.
bool PlayerMove::WantsCrouch() {
    PlayerInputReader& input = _player->Input();
    const bool held = input.Held(PlayerAction::Crouch);
    const bool latched = input.IsCrouchLatched();
    if (latched && !held) {
        input.SetCrouchLatched(false);
        _crouchHeldLastTick = false;
        return false;
    }
    if (held && !latched) {
        // Raised on the first tick of a press, not on each tick of the hold: `_crouchHeldLastTick`
        // stays true until the hold ends.
        if (!_crouchHeldLastTick && !_crouchUnlocked) OnLockedCrouchPressed.Raise();
        _crouchHeldLastTick = true;
        return _crouchUnlocked;
    }
    _crouchHeldLastTick = false;
    return false;
}

void PlayerMove::CrouchStep(float dt) {
    if (!_player || !_controller) return;
    const bool wanted = WantsCrouch();
    // Once past the crouch threshold, a low ceiling keeps the target at 1 even after the key is
    // let go, so the capsule does not grow into it.
    const float target = wanted || (IsCrouching() && !CanStandUp()) ? 1.0f : 0.0f;
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(_crouchWeight), std::fabs(target)), 8 * std::numeric_limits<float>::min());
    if (std::fabs(_crouchWeight - target) < tolerance) return;
    // At the default rate of 10 and a tick of 0.02 s the weight moves by 0.2, so a full crouch
    // takes five ticks.
    _crouchWeight = Math::MoveTowards(_crouchWeight, target, crouchChangeRate * dt);
    ApplyCrouchShape();
}

// Lowers the centre by half the lost height so that the feet stay put, and the pivot by all of it.
// Standing 1.8, crouched 1 and weight 0.5 give a height of 1.4, the centre 0.2 lower and the view
// 0.4 lower.
void PlayerMove::ApplyCrouchShape() {
    CharacterController& controller = *_controller;
    const float h = _standingHeight + (crouchHeight - _standingHeight) * Math::Clamp01(_crouchWeight);
    controller.SetHeight(h);
    controller.SetCenter(_standingCenter - Vec3(0, (_standingHeight - h) / 2, 0));
    if (Transform* pivot = _player->Look().CameraPivot()) {
        Vec3 local = pivot->LocalPosition();
        local.y = _standingPivotY - (_standingHeight - h);
        pivot->SetLocalPosition(local);
    }
}

// Sweeps a sphere from the top of the present capsule through the height still missing, 0.8 when
// rising from 1 to 1.8. The radius is 5% smaller so that a wall brushing the side does not count
// as a ceiling.
bool PlayerMove::CanStandUp() const {
    const CharacterController& controller = *_controller;
    const float height = controller.Height();
    if (_standingHeight - height <= 0.01f) return true;
    const float r = controller.Radius() * 0.95f;
    const Vec3 start = Owner().Position() + controller.Center() + Math::Up * (height / 2 - r);
    return !PhysicsLookup::SphereCast(start, r, Math::Up, _standingHeight - height, {standUpBlockers});
}

void PlayerMove::GravityStep(float dt) {
    float v = _verticalVelocity;
    if (IsGrounded()) {
        // Only a downward velocity is replaced, so fall speed does not pile up on the ground while
        // an upward one from Launch or Fling survives.
        if (v < 0) v = groundedStickVelocity;
        // The speed that reaches `jumpHeight` under `gravity`: 1.1 and -18 give the root of 39.6,
        // about 6.3 metres a second. Gravity must be negative, or the root has no real value.
        if (canJump && _jumpQueued && _crouchWeight <= CrouchThreshold) v = std::sqrt(jumpHeight * -2 * gravity);
    }
    // Cleared in the air too, so a press in mid-air is not saved up for the landing.
    _jumpQueued = false;
    _verticalVelocity = v + gravity * dt;
}

void PlayerMove::MoveStep(const Vec2& input, float dt) {
    CharacterController* controller = _controller.Get();
    if (!controller) return;
    const float chosen = IsCrouching() ? crouchSpeed : (SprintHeld() ? sprintSpeed : moveSpeed);
    const float m2 = glm::dot(input, input);
    const float target = std::sqrt(m2) * (m2 < 0.0001f ? 0 : chosen) * _groundSpeedScale * _speedScale;
    // Closes a share of the gap each tick, 0.24 at the default rate and 0.02 s. The clamp keeps a
    // long tick from overshooting the target.
    _speed += (target - _speed) * Math::Clamp01(speedChangeRate * dt);
    if (_speed < 0.01f) _speed = 0;
    Vec3 direction = Owner().Right() * input.x + Owner().Forward() * input.y;
    const float length = glm::length(direction);
    if (length <= 0.00001f) {
        direction = Vec3(0);
    } else if (length > 1) {
        direction /= length;
    }
    const float fade = (controller->IsGrounded() ? InheritedGroundDrag : InheritedAirDrag) * dt;
    const float inheritedLength = glm::length(_inherited);
    // Drag takes off a fixed amount of speed: 4 metres a second fade in 0.2 s on the ground but in
    // 8 s in the air. Equality counts as faded, which also keeps a zero length out of the
    // division.
    _inherited = inheritedLength <= fade ? Vec3(0) : _inherited * ((inheritedLength - fade) / inheritedLength);
    controller->Move((_inherited + direction * _speed + Math::Up * _verticalVelocity) * dt);
    OnMoved.Raise(controller->Hits());
}

void PlayerMove::Warp(const Vec3& position) {
    // Turned off and on, the controller is built again where its object now stands.
    CharacterController* controller = _controller.Get();
    if (controller) controller->SetEnabled(false);
    Owner().SetPosition(position);
    if (controller) controller->SetEnabled(true);
    ResetVelocity();
}

void PlayerMove::ResetVelocity() {
    _speed = 0;
    _verticalVelocity = 0;
    _inherited = Vec3(0);
}

// Replaces any earlier inherited velocity but adds to the vertical one. A sinking platform adds
// nothing, so it does not pull the player down.
void PlayerMove::Launch(const Vec3& platformVelocity) {
    _inherited = {platformVelocity.x, 0, platformVelocity.z};
    _verticalVelocity += std::max(platformVelocity.y, 0.0f);
}

void PlayerMove::Fling(const Vec3& velocity) {
    _inherited = {velocity.x, 0, velocity.z};
    _verticalVelocity = velocity.y;
    // A jump still queued would overwrite the thrown vertical velocity if the next gravity step
    // found the body grounded.
    _jumpQueued = false;
}

// Runs gravity and movement without the crouch step, so the capsule keeps its shape. Also false
// when the controller is missing or inactive, no time has passed or the mover is suspended.
bool PlayerMove::SettleForMobileEntry(float deltaTime) {
    CharacterController* controller = _controller.Get();
    if (!controller || !controller->IsActiveAndEnabled() || deltaTime <= 0 || _suspended) return false;
    _jumpQueued = false;
    GravityStep(deltaTime);
    MoveStep(Vec2(0), deltaTime);
    return controller->IsGrounded();
}
