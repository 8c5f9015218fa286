/*
 * Samples the splines into a path and answers where the water is, which way it runs and how it
 * pushes a potato. `Bake` must fill `_path` before the queries find anything, and `ProbeCeilings`
 * then lowers the clearance of segments under covers. `StreamAcceleration` reads those clearances
 * through the segment index in the sample's hit, so a hit taken before a new bake must not be used
 * after it.
 */
#include "potatoes/delivery/water_channel_flow.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr size_t MaxCeilingHits = 16;

float Clamp01Ratio(float numerator, float denominator) { return Math::Clamp01(numerator / denominator); }

}  // namespace

bool WaterChannelFlow::Contains(const Vec3& point) const { return TryGetSurface(point, SurfaceGrace).has_value(); }

std::optional<float> WaterChannelFlow::TryGetSurface(const Vec3& point, float maxAbove) const {
    if (!_path.OverBounds(point)) return std::nullopt;
    // The band is turned round to bound the surface's height instead of the point's. For a point
    // at 2.0 with `maxAbove` 0.15 and a channel 0.5 deep, surfaces from 1.85 to 2.5 match.
    const std::optional<PathHit> hit = _path.Query(point, point.y - maxAbove, point.y + channelHeight, 0);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

std::optional<Vec3> WaterChannelFlow::TrySampleFlowDirection(const Vec3& point) const {
    if (!_path.OverBounds(point)) return std::nullopt;
    const std::optional<PathHit> hit = _path.Query(point, point.y - SurfaceGrace, point.y + channelHeight, 0);
    if (!hit) return std::nullopt;
    return hit->direction;
}

std::optional<Vec3> WaterChannelFlow::TryGetNearestPathPoint(const Vec3& point, float minY, float maxY) const {
    // The infinite margin lets a point at any sideways distance find the path; only the height
    // band can rule a piece out.
    const std::optional<PathHit> hit = _path.Query(point, minY, maxY, std::numeric_limits<float>::infinity());
    if (!hit) return std::nullopt;
    return hit->point;
}

bool WaterChannelFlow::ContainsXZ(const Vec3& point) const {
    const Bounds& hole = _path.HoleBounds();
    if (!cutsPileSurface || hole.IsEmpty()) return false;
    if (point.x < hole.min.x || point.x > hole.max.x || point.z < hole.min.z || point.z > hole.max.z) return false;
    // Height is left open because the hole is judged from above, whatever the point's y.
    const float unbounded = std::numeric_limits<float>::infinity();
    return _path.Query(point, -unbounded, unbounded, pileHoleMargin).has_value();
}

float WaterChannelFlow::HalfWidth(int spline, float t) const {
    if (spline >= 0 && spline < static_cast<int>(widthProfile.size()) &&
        !widthProfile[static_cast<size_t>(spline)].keys.empty()) {
        // A profile that dips below zero between or at its keys gives width 0, not a negative half
        // width.
        return std::max(0.0f, EvaluateAlong(widthProfile[static_cast<size_t>(spline)].keys, t)) / 2;
    }
    return channelWidth / 2;
}

void WaterChannelFlow::Bake() {
    _path.Clear();
    // Clearing the path drops the clearances with it, so the covers have to be probed again.
    _ceilingsBaked = false;
    if (!flowSpline) return;
    for (int index = 0; index < flowSpline->SplineCount(); ++index) {
        const Spline spline = flowSpline->WorldSpline(index);
        if (spline.KnotCount() < 2) continue;
        // Rounds up so that samples lie no farther apart than the spacing: 10 m at 3 m gives 4
        // steps and 5 points, both ends included. The floor of 0.01 also keeps a spacing of 0 from
        // dividing by zero.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(spline.Length() / std::max(splineBakeSpacing, 0.01f))));
        std::vector<Vec3> points;
        std::vector<float> halfWidths;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            points.push_back(spline.Evaluate(t));
            // Takes the spline's own index, so width profiles stay matched when a spline with
            // fewer than two knots is skipped.
            halfWidths.push_back(HalfWidth(index, t));
        }
        _path.AddBranch(points, halfWidths);
    }
    _path.Finish(pileHoleMargin);
    PileSurfaceHoles::MarkChanged();
}

void WaterChannelFlow::ProbeCeilings() {
    _ceilingsBaked = true;
    ScenePhysics* physics = ScenePhysics::Current();
    if (ceilingProbeHeight <= 0 || !physics) return;
    const QueryFilter filter{ceilingMask, QueryTriggers::Ignore};
    for (size_t i = 0; i < _path.Segments().size(); ++i) {
        const Vec3 from = _path.Segments()[i].Start + Vec3(0, 0.02f, 0);
        std::vector<RaycastHit> hits = physics->Queries().RaycastAll(from, Math::Up, ceilingProbeHeight, filter);
        if (hits.size() > MaxCeilingHits) hits.resize(MaxCeilingHits);
        float cover = std::numeric_limits<float>::infinity();
        for (const RaycastHit& hit : hits) {
            // Only scenery covers the channel: a loose body over it is no ceiling.
            if (hit.body || !physics->FindCollider(hit.collider)) continue;
            // The lowest cover wins; infinity left after the loop means that none was found and
            // the clearance stays as it is.
            cover = std::min(cover, hit.point.y - ceilingMargin);
        }
        if (std::isfinite(cover)) _path.LowerClearance(i, cover, diveLeadDistance);
    }
}

float WaterChannelFlow::CrowdTarget(size_t count) const {
    // Equal counts would divide by zero below. Otherwise the factor is linear: with calm 10,
    // crowded 30 and multiplier 2, 20 potatoes give 1.5, and 30 or more give 2.
    if (calmCount == crowdedCount) return 1;
    const float share =
        (static_cast<float>(count) - static_cast<float>(calmCount)) / static_cast<float>(crowdedCount - calmCount);
    if (share < 0) return 1;
    return 1 + (crowdedFlowMultiplier - 1) * std::min(share, 1.0f);
}

float WaterChannelFlow::SpeedScale() const { return speedFromUpgrade ? _authoredBaseScale : 1.0f; }

Vec3 WaterChannelFlow::StreamAcceleration(const StreamSample& sample) const {
    const Vec3 p = sample.position, v = sample.velocity, q = sample.hit.point;
    const float r = sample.radius;
    // Share of the potato's height under water. With radius 0.1 and the surface at 1.0, a centre
    // at 1.1 gives 0, at 1.0 gives 0.5 and at 0.9 gives 1.
    const float submerged = Clamp01Ratio(q.y + r - p.y, std::max(2 * r, 0.01f));
    const float lift = submerged * (buoyancy - v.y * waterDrag);
    if (!sample.flowing) return {-v.x * rejectedDrag, lift, -v.z * rejectedDrag};

    Vec3 f(sample.hit.direction.x, 0, sample.hit.direction.z);
    const float flatLength = glm::length(f);
    // Where the stream runs straight down there is no level direction; a zero vector then removes
    // the drive and avoids dividing by zero.
    f = flatLength > 1e-5f ? f / flatLength : Vec3(0);
    const float push = flowForce * _flowScale;
    // The speed at which water drag cancels the unboosted push.
    const float cruise = push / std::max(waterDrag, 0.01f);
    const float along = v.x * f.x + v.z * f.z;
    const Vec3 level(v.x, 0, v.z);
    const Vec3 lateral = level - f * along;
    const float speedShare = Math::Clamp01(along / std::max(cruise, 0.01f));
    // With `stallBoost` 3 the push is tripled at rest, doubled at half cruise speed and plain from
    // cruise speed on. Drifting upstream counts as rest.
    const float boost = stallBoost + (1 - stallBoost) * speedShare;
    const float damping = lateralDrag * _crowdScale;
    // Sideways speed lost to damping is given back downstream, but no more than would reach cruise
    // speed within one fixed step, so the redirect alone cannot overshoot it.
    const float redirect = std::min(glm::length(lateral) * damping, std::max(0.0f, cruise - along) / Time::FixedDelta);
    const float drive = push * boost + redirect;
    const Vec3 offset(q.x - p.x, 0, q.z - p.z);
    // Only the part of the offset square to the flow, so centring neither speeds up nor holds back
    // the potato.
    const Vec3 across = offset - f * glm::dot(offset, f);
    const Vec3 level_force = across * centeringForce + f * drive - level * waterDrag - lateral * damping;
    Vec3 force(level_force.x, lift, level_force.z);
    const int32_t hint = sample.hit.segment;
    if (hint >= 0 && hint < static_cast<int32_t>(_path.Segments().size())) {
        const float excess = p.y + r - _path.Segments()[static_cast<size_t>(hint)].Clearance;
        // The cap keeps a potato far above the clearance from being thrown down: 0.05 m over gives
        // 0.05 times `diveForce`, 0.5 m over only 0.2 times.
        if (excess > 0) force.y -= std::min(excess, MaxDiveOvershoot) * diveForce;
    }
    return force;
}
