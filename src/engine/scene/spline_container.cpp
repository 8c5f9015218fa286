/*
 * Carries authored knots into world space and reads a value from keys by straight interpolation.
 */
#include "engine/scene/spline_container.h"

Spline SplineContainer::WorldSpline(int index) const {
    if (index < 0 || index >= SplineCount()) return {};
    std::vector<Vec3> world;
    world.reserve(splines[static_cast<size_t>(index)].knots.size());
    for (const Vec3& knot : splines[static_cast<size_t>(index)].knots) world.push_back(Owner().TransformPoint(knot));
    return Spline(std::move(world));
}

float EvaluateAlong(std::span<const SplineValueKey> keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().position) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const SplineValueKey& a = keys[i - 1];
        const SplineValueKey& b = keys[i];
        // Keys are expected in ascending position: the first one not before t closes the segment.
        // Keys 0.2 and 0.6 with values 1 and 3 give 2 at t 0.4.
        if (t > b.position) continue;
        const float span = b.position - a.position;
        return span > 0 ? a.value + (b.value - a.value) * ((t - a.position) / span) : b.value;
    }
    return keys.back().value;
}
