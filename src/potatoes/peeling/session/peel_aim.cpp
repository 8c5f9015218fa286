/*
 * Keeps the blade's aim as an offset from the viewport's middle and converts it to window pixels
 * and rays, and pixels back to offsets. For touch, PlaceTouchKnife puts the blade on a hit and
 * remembers its depth along the view; on later misses the blade slides in the plane at that depth,
 * until ClearTouchKnife forgets it.
 */
#include "potatoes/peeling/session/peel_aim.h"

#include "engine/render/camera.h"
#include "potatoes/peeling/knives/peel_knife.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Removes the part of `v` along `axis`, which need not be unit length. A near-zero axis would
// divide by zero, so `v` comes back unchanged.
Vec3 Without(const Vec3& v, const Vec3& axis) {
    const float length2 = glm::dot(axis, axis);
    if (length2 < std::numeric_limits<float>::min()) return v;
    return v - axis * (glm::dot(v, axis) / length2);
}

Quat TurnTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of range.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    if (dot > 0.999999f) return to;
    const float angle = 2 * std::acos(dot) * Math::RadToDeg;
    // A turn of 110 degrees with a limit of 55 goes halfway.
    return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}
}  // namespace

void PeelAim::Nudge(Vec2 delta) { _offset = glm::clamp(_offset + delta, Vec2(-PointerReach), Vec2(PointerReach)); }

// An offset of 0.2 in a viewport 1000 pixels wide starting at 0 gives x = 700.
Vec2 PeelAim::ScreenPoint(const Camera& camera) const {
    const PixelRect rect = camera.PixelViewport();
    return {rect.x + (0.5f + _offset.x) * rect.width, rect.y + (0.5f + _offset.y) * rect.height};
}

Ray PeelAim::ViewportRay(const Camera& camera) const { return camera.ScreenPointToRay(ScreenPoint(camera)); }

Vec2 PeelAim::ScreenToOffset(const Camera& camera, Vec2 screenPoint) {
    const PixelRect rect = camera.PixelViewport();
    // An empty viewport counts as one pixel to avoid dividing by zero.
    const float width = float(std::max(rect.width, 1)), height = float(std::max(rect.height, 1));
    return {(screenPoint.x - rect.x) / width - 0.5f, (screenPoint.y - rect.y) / height - 0.5f};
}

bool PeelAim::InsidePixels(const Camera& camera, Vec2 screenPoint) {
    const PixelRect r = camera.PixelViewport();
    const Vec2 p = screenPoint;
    // The far edges are excluded, so adjoining viewports don't share a pixel.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

void PeelAim::Rotate(Transform& potato, const Transform& camera, Vec2 degrees) {
    const Quat yaw = glm::angleAxis(-degrees.x * Math::DegToRad, camera.Up());
    const Quat pitch = glm::angleAxis(degrees.y * Math::DegToRad, camera.Right());
    // Multiplying on the left turns the potato about world-space axes; normalizing stops rounding
    // drift over many small turns.
    potato.SetRotation(glm::normalize(pitch * yaw * potato.Rotation()));
}

Quat PeelAim::BladeRotation(const Transform& camera) { return Math::LookRotation(camera.Forward(), camera.Up()); }

Quat PeelAim::TouchTarget(const Transform& camera, const BladeSurfaceHit& contact) const {
    const Quat base = BladeRotation(camera);
    const Vec3 forward = camera.Forward(), up = camera.Up();
    Vec3 heading = camera.Right() * _touchDirection.x + up * _touchDirection.y;
    heading = Without(Without(heading, contact.Normal), forward);
    // Too little heading is left across the view to give a steady angle, so the knife keeps its
    // plain hold.
    if (glm::dot(heading, heading) <= 0.01f) return base;
    // Signed angle about the view axis from the camera's up to the heading; a heading straight up
    // gives 0.
    const float angle = std::atan2(glm::dot(glm::cross(up, heading), forward), glm::dot(up, heading));
    return glm::angleAxis(angle, forward) * base;
}

void PeelAim::PlaceTouchKnife(PeelKnife& knife, const Transform& camera, const Ray& ray, bool hit,
                              const BladeSurfaceHit& contact) {
    const Vec3 forward = camera.Forward();
    if (hit) {
        _touchDepth = glm::dot(contact.Point - camera.Position(), forward);
        const bool turning = _touchDirection != Vec2(0, 0);
        const Quat target = TouchTarget(camera, contact);
        knife.Place(contact.Point, turning ? TurnTowards(knife.Owner().Rotation(), target, KnifeTurnStep) : target);
        return;
    }
    const float along = glm::dot(ray.direction, forward);
    // Without a remembered depth, or with a ray nearly parallel to the plane, the knife stays
    // where it is.
    if (_touchDepth <= 0 || along <= 0.01f) return;
    // At depth 2, a ray from the camera with `along` 0.8 travels 2.5.
    const float toPlane = _touchDepth - glm::dot(ray.origin - camera.Position(), forward);
    knife.Place(ray.origin + ray.direction * (toPlane / along), knife.Owner().Rotation());
}
