/*
 * Keeps the true scale and the plane multiplier apart and writes their product as a uniform local
 * scale. SetTrue writes at once; AdoptAuthored and ResetTransient only mark the last written value
 * as stale, which leaves the write to Tick.
 */
#include "potatoes/peeling/potato_scale_stack.h"

#include "potatoes/peeling/potato_scale_plane.h"

#include <cmath>
#include <limits>

namespace {

constexpr float MinimumScale = 0.0001f;

bool Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void PotatoScaleStack::SetTrue(float trueScale, Transform& transform) {
    _true = std::max(trueScale, MinimumScale);
    _plane = PotatoScalePlane::Multiplier(transform.Position());
    Write(transform, true);
}

void PotatoScaleStack::AdoptAuthored(const Transform& transform) {
    // Only x is read, so the next write makes an uneven authored scale uniform.
    _true = std::max(transform.LocalScale().x, MinimumScale);
    _plane = PotatoScalePlane::Multiplier(transform.Position());
    _lastWritten = -1;
}

void PotatoScaleStack::ResetTransient(const Transform& transform) {
    _plane = PotatoScalePlane::Multiplier(transform.Position());
    _lastWritten = -1;
}

void PotatoScaleStack::Tick(Transform& transform, float dt) {
    const float target = PotatoScalePlane::Multiplier(transform.Position());
    // The exponential keeps the easing independent of frame rate: a step of 0.1 s closes about 55%
    // of the gap.
    if (!Approximately(target, _plane))
        _plane += (target - _plane) * Math::Clamp01(1 - std::exp(-PlaneFollowRate * dt));
    Write(transform, false);
}

void PotatoScaleStack::Write(Transform& transform, bool force) {
    const float visual = Visual();
    // At a true scale of 2, changes up to 0.01 are skipped.
    if (!force && std::fabs(visual - _lastWritten) <= _true * Deadband) return;
    transform.SetLocalScale(Vec3(visual));
    _lastWritten = visual;
}
