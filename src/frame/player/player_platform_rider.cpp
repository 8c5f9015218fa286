/*
 * Keeps the player attached to a moving platform. The mover's contacts note which platform was
 * touched in this frame; LateFrame then carries the player by the motion of the platform already
 * held, pushes the capsule out of overlapping bodies and settles which platform to hold next.
 * Boarding therefore only records the platform's pose, and carrying starts with the next late
 * frame. The frame count ties the two halves together, so contacts must arrive before LateFrame in
 * the same frame.
 */
#include "frame/player/player_platform_rider.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "frame/player/player_platform.h"

#include <cmath>

void PlayerPlatformRider::Wake() {
    _player = GetComponent<Player>();
    _controller = GetComponent<CharacterController>();
    if (PlayerMove* move = GetComponent<PlayerMove>())
        _contacts = move->OnMoved.Subscribe([this](const std::vector<ControllerHit>& hits) {
            for (const ControllerHit& hit : hits) OnContact(hit);
        });
}

void PlayerPlatformRider::OnContact(const ControllerHit& contact) {
    // A normal below 0.5 upward belongs to a surface steeper than 60 degrees, which is a wall or
    // ceiling rather than a floor.
    if (_carrying || contact.normal.y < 0.5f) return;
    // The first floor contact of a frame clears the old platform; later ones only add one. Plain
    // floor touched beside a platform thus does not wipe it, while plain floor alone leaves a
    // fresh frame number with no platform.
    if (_hitFrame != Time::FrameCount()) {
        _hitPlatform.Reset();
        _hitFrame = Time::FrameCount();
    }
    const Collider* collider = PhysicsLookup::ColliderOf(contact.collider);
    const RigidBody* body = collider ? collider->AttachedBody() : nullptr;
    if (PlayerPlatform* platform = body ? body->GetComponent<PlayerPlatform>() : nullptr) _hitPlatform = platform;
}

void PlayerPlatformRider::LateFrame() {
    const float dt = Time::Delta();
    CharacterController* controller = _controller.Get();
    if (!controller || !controller->IsActiveAndEnabled() || dt <= 0) return;
    const bool contactsThisFrame = _hitFrame == Time::FrameCount();
    if (!_platform && !contactsThisFrame && pushLayers == LayerMask::Nothing()) return;
    const bool grounded = controller->IsGrounded();
    Carry(dt, grounded);
    PushOut();
    PickPlatform(grounded);
}

void PlayerPlatformRider::Carry(float dt, bool grounded) {
    const PlayerPlatform* platform = _platform.Get();
    if (!platform) return;
    const Mat4 current = platform->Owner().LocalToWorld();
    // Maps a point fixed to the platform from its last pose to the present one, so a turning floor
    // also swings the player around its axis. A lift that rose 0.1 in 0.02 s gives a motion of 0.1
    // and a velocity of 5.
    const Mat4 delta = current * glm::inverse(_platformPrev);
    _platformPrev = current;
    const Vec3 p = Owner().Position();
    const Vec3 motion = Vec3(delta * Vec4(p, 1)) - p;
    if (glm::length(motion) > maxCarryPerFrame) {
        _platform.Reset();
        _platformVelocity = Vec3(0);
        return;
    }
    _platformVelocity = motion / dt;
    const Quat turn = glm::quat_cast(Mat3(delta));
    // Takes just the turn about the vertical and ignores tilt. For 10 degrees, y and w are the
    // sine and cosine of 5, and doubling the angle restores 10.
    const float degrees = 2 * std::atan2(turn.y, turn.w) * Math::RadToDeg;
    _carrying = true;
    _controller->Move(motion);
    // A small step down brings the feet back onto the floor after the carry.
    if (grounded) _controller->Move(Vec3(0, -0.05f, 0));
    _carrying = false;
    if (std::fabs(degrees) > 0.0001f) Turn(degrees);
}

void PlayerPlatformRider::Turn(float degrees) {
    const Player* player = _player.Get();
    if (!player || !player->look) return;
    // The doubled angle can come out almost a full turn off, so it is folded to the short way
    // round: 350 becomes -10 and -350 becomes 10.
    degrees = Math::Clamp(degrees - 360 * std::floor(degrees / 360), 0, 360);
    if (degrees > 180) degrees -= 360;
    player->Look().AddYaw(degrees);
}

void PlayerPlatformRider::PushOut() {
    ScenePhysics* physics = ScenePhysics::Current();
    if (pushLayers == LayerMask::Nothing() || !physics) return;
    CharacterController& controller = *_controller;
    const Vec3 center = Owner().TransformPoint(controller.Center());
    const float r = controller.Radius();
    // Offset from the middle to the centres of the capsule's end spheres; zero when the height is
    // no more than two radii, which leaves a sphere.
    const Vec3 half = Owner().Up() * std::max(controller.Height() / 2 - r, 0.0f);
    const QueryFilter filter{pushLayers, QueryTriggers::Ignore};
    std::vector<ColliderId> found = physics->Queries().OverlapCapsule(center - half, center + half, r, filter);
    // At most eight overlaps are resolved in a frame, which bounds the cost in a crowd of
    // colliders.
    if (found.size() > 8) found.resize(8);
    const Shape capsule = Shape::Capsule(r, std::max(controller.Height(), 2 * r));
    Vec3 total(0);
    for (const ColliderId id : found) {
        if (id == controller.Collider()) continue;
        if (const auto separation = physics->Queries().Penetration(capsule, {center, Owner().Rotation()}, id))
            total += separation->direction * (separation->distance + PushSkin);
    }
    // Pushes under a tenth of a millimetre are ignored, so the controller is not switched off and
    // on for nothing.
    if (glm::dot(total, total) < MotionEpsilonSquared) return;
    if (glm::length(total) > maxCarryPerFrame) total = glm::normalize(total) * maxCarryPerFrame;
    controller.SetEnabled(false);
    Owner().SetPosition(Owner().Position() + total);
    controller.SetEnabled(true);
}

// Contacts of this frame decide; without any, a grounded player keeps the platform and an airborne
// one loses it.
void PlayerPlatformRider::PickPlatform(bool grounded) {
    PlayerPlatform* candidate = nullptr;
    if (_hitFrame == Time::FrameCount()) {
        candidate = _hitPlatform.Get();
    } else if (grounded) {
        candidate = _platform.Get();
    }
    if (candidate == _platform.Get()) return;
    const Player* player = _player.Get();
    // Has to come before the velocity is cleared below. Stepping off onto plain ground hands over
    // nothing, because the player is still grounded.
    if (!candidate && _platform && !grounded && player && player->move) player->Move().Launch(_platformVelocity);
    _platform = candidate;
    _platformVelocity = Vec3(0);
    if (candidate) _platformPrev = candidate->Owner().LocalToWorld();
}

// Lets go without a launch. The frame number is reset too, so an old contact cannot pick a
// platform after the rider is enabled again.
void PlayerPlatformRider::Disabled() {
    _platform.Reset();
    _hitPlatform.Reset();
    _platformVelocity = Vec3(0);
    _carrying = false;
    _hitFrame = -1;
}
