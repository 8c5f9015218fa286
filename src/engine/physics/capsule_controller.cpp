#include "engine/physics/capsule_controller.h"

#include "engine/physics/physics_world.h"

#include <algorithm>

namespace {
constexpr int MaxSlides = 5;
constexpr float Tiny = 1e-6f;
/// Metres beyond an edge, and above it, where the ground under the edge is looked for.
constexpr float EdgeProbe = 0.02f;
/// The share of a descent below which a body held between two surfaces counts as stopped by them.
constexpr float WedgedFall = 0.1f;
}  // namespace

struct CapsuleController::Attempt {
    Vec3 position{};
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerHit> hits;
    float lifted = 0;              ///< Metres that the step lift rose, which the descent gives back.
    bool landed = false;           ///< The descent ended on walkable ground.
    bool blockedSideways = false;  ///< A wall or a steep slope stood in the way.
};

CapsuleController::CapsuleController(PhysicsWorld& world, const ControllerSettings& settings)
    : _world(world), _settings(settings) {
    SetRadius(settings.radius);
    SetStepOffset(settings.stepOffset);
    SetSlopeLimit(settings.slopeLimit);
    SetSkinWidth(settings.skinWidth);
    Rebuild();
}

CapsuleController::~CapsuleController() { _world.RemoveCollider(_collider); }

CollisionFlags CapsuleController::Move(const Vec3& displacement) {
    const bool finite = std::isfinite(displacement.x + displacement.y + displacement.z);
    if (!_enabled || !finite) return CollisionFlags::None;
    _settings.position += Sweeper().Depenetration(CapsuleCenter(_settings.position));
    _displacement = displacement;
    const Vec3 start = _settings.position;
    const Vec3 flat(displacement.x, 0, displacement.z);
    const float wanted = glm::length(flat);
    Attempt result = Try(0);
    if (IsGrounded() && result.blockedSideways && _settings.stepOffset > 0 && wanted > 1e-5f) {
        Attempt stepped = Try(_settings.stepOffset);
        const auto progress = [&](const Attempt& attempt) { return glm::dot(attempt.position - start, flat) / wanted; };
        if (stepped.landed && progress(stepped) > progress(result) + 1e-4f) result = std::move(stepped);
    }
    _settings.position = result.position;
    _flags = result.flags;
    _hits = std::move(result.hits);
    Place();
    return _flags;
}

CapsuleController::Attempt CapsuleController::Try(float stepHeight) const {
    Attempt attempt{_settings.position};
    const bool grounded = IsGrounded();
    Lift(attempt, stepHeight + std::max(_displacement.y, 0.0f), stepHeight);
    Slide(attempt, Vec3(_displacement.x, 0, _displacement.z), true);
    // On the ground, a plain move follows the ground down as far as a step, so that it keeps its feet
    // on slopes and stairs.
    const float snap = grounded && _displacement.y <= 0 && stepHeight == 0 ? _settings.stepOffset : 0;
    Descend(attempt, attempt.lifted + std::max(-_displacement.y, 0.0f), snap);
    return attempt;
}

void CapsuleController::Lift(Attempt& attempt, float distance, float stepHeight) const {
    if (distance <= 0) return;
    const auto hit = Sweeper().Sweep(CapsuleCenter(attempt.position), Math::Up, distance + _settings.skinWidth);
    const float moved = hit ? Math::Clamp(hit->distance - _settings.skinWidth, 0, distance) : distance;
    attempt.position.y += moved;
    attempt.lifted = std::min(moved, stepHeight);
    if (!hit || moved >= distance) return;
    Record(attempt, *hit, Math::Up, distance);
    if (_displacement.y > 0) attempt.flags = attempt.flags | CollisionFlags::Above;
}

void CapsuleController::Slide(Attempt& attempt, Vec3 motion, bool sideways) const {
    const Vec3 wish = motion, from = attempt.position;
    std::vector<Vec3> planes;
    for (int round = 0; round < MaxSlides && glm::dot(motion, motion) > Tiny * Tiny; ++round) {
        const float length = glm::length(motion);
        const Vec3 direction = motion / length;
        const auto hit = Sweeper().Sweep(CapsuleCenter(attempt.position), direction, length + _settings.skinWidth);
        if (!hit) {
            attempt.position += motion;
            return;
        }
        const float moved = Math::Clamp(hit->distance - _settings.skinWidth, 0, length);
        attempt.position += direction * moved;
        Record(attempt, *hit, direction, length);
        Vec3 normal = hit->normal;
        if (!sideways && Supports(*hit, attempt.position)) {
            attempt.flags = attempt.flags | CollisionFlags::Below;
            attempt.landed = true;
            return;
        }
        if (sideways && !Walkable(normal)) {
            // What is too steep to walk on stops the sideways part of a move like an upright wall.
            attempt.flags = attempt.flags | (normal.y < -1e-3f ? CollisionFlags::Above : CollisionFlags::Sides);
            attempt.blockedSideways = true;
            const Vec3 upright(normal.x, 0, normal.z);
            if (glm::dot(upright, upright) > Tiny) normal = glm::normalize(upright);
        } else if (!sideways) {
            attempt.flags = attempt.flags | CollisionFlags::Sides;
        }
        motion = direction * (length - moved);
        motion -= normal * glm::dot(motion, normal);
        for (const Vec3& plane : planes) {
            if (glm::dot(motion, plane) >= -Tiny) continue;
            // Caught between two surfaces: only the line where they meet is left.
            const Vec3 crease = glm::cross(plane, normal);
            const float creaseLength = glm::length(crease);
            motion = creaseLength > Tiny ? crease / creaseLength * glm::dot(motion, crease / creaseLength) : Vec3(0);
        }
        planes.push_back(normal);
        if (glm::dot(motion, wish) <= 0) break;
    }
    if (!sideways && Wedged(planes, from.y - attempt.position.y, -wish.y)) {
        attempt.flags = attempt.flags | CollisionFlags::Below;
        attempt.landed = true;
    }
}

bool CapsuleController::Wedged(const std::vector<Vec3>& planes, float fallen, float wanted) {
    // Caught in a fold too steep to stand on either side of, such as between a wall and a slope, the body
    // falls no further: it stands in the fold, so that it can jump or walk out.
    const bool upon = std::ranges::any_of(planes, [](const Vec3& normal) { return normal.y > 1e-3f; });
    return planes.size() >= 2 && upon && fallen < WedgedFall * wanted;
}

void CapsuleController::Descend(Attempt& attempt, float distance, float snap) const {
    if (distance + snap <= 0) return;
    const auto hit = Sweeper().Sweep(CapsuleCenter(attempt.position), -Math::Up, distance + snap + _settings.skinWidth);
    if (!hit) {
        attempt.position.y -= distance;
        return;
    }
    const float reach = std::max(hit->distance - _settings.skinWidth, 0.0f);
    if (Supports(*hit, attempt.position)) {
        attempt.position.y -= std::min(reach, distance + snap);
        Record(attempt, *hit, -Math::Up, distance);
        attempt.flags = attempt.flags | CollisionFlags::Below;
        attempt.landed = true;
    } else if (reach >= distance) {
        attempt.position.y -= distance;
    } else {
        Slide(attempt, -Math::Up * distance, false);
    }
}

bool CapsuleController::Walkable(const Vec3& normal) const {
    return normal.y >= std::cos(_settings.slopeLimit * Math::DegToRad) - 1e-4f;
}

bool CapsuleController::Supports(const SweepHit& hit, const Vec3& position) const {
    if (Walkable(hit.normal)) return true;
    // Resting on an edge, such as the lip of a step, the body stands on what lies beyond the edge.
    const Vec3 sphere = CapsuleCenter(position) - Math::Up * (Height() / 2 - Radius());
    if (hit.point.y > sphere.y - 0.01f) return false;
    Vec3 outward(hit.point.x - sphere.x, 0, hit.point.z - sphere.z);
    if (glm::dot(outward, outward) < Tiny) return false;
    outward = glm::normalize(outward);
    const auto below = Sweeper().SurfaceBelow(hit.point + outward * EdgeProbe + Math::Up * EdgeProbe, 2 * EdgeProbe);
    return below && Walkable(*below);
}

void CapsuleController::Record(Attempt& attempt, const SweepHit& hit, const Vec3& direction, float length) {
    attempt.hits.push_back({hit.collider, hit.body, hit.point, hit.normal, direction, length});
}

CapsuleSweeper CapsuleController::Sweeper() const { return CapsuleSweeper(_world, _capsule, _collider); }

void CapsuleController::SetPosition(const Vec3& position) {
    _settings.position = position;
    _flags = CollisionFlags::None;
    Place();
}

void CapsuleController::SetRadius(float radius) {
    _settings.radius = std::max(radius, 0.01f);
    Rebuild();
}

void CapsuleController::SetHeight(float height) {
    _settings.height = height;
    Rebuild();
}

void CapsuleController::SetCenter(const Vec3& center) {
    _settings.center = center;
    Place();
}

void CapsuleController::SetEnabled(bool enabled) {
    _enabled = enabled;
    Rebuild();
}

void CapsuleController::Rebuild() {
    _world.RemoveCollider(_collider);
    _collider = {};
    _capsule = Shape::Capsule(_settings.radius, std::max(_settings.height, 2 * _settings.radius));
    if (!_enabled) return;
    _collider = _world.AddCollider(
        {.shape = _capsule, .pose = {CapsuleCenter(_settings.position)}, .layer = _settings.layer, .moving = true});
}

void CapsuleController::Place() { _world.SetColliderPose(_collider, {CapsuleCenter(_settings.position)}); }
