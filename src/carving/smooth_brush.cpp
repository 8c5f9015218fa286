/*
 * Carves a round brush swept along a path into a distance field, by raising values toward the
 * positive, empty side. ClosestSquared measures from a voxel to the path; Carve visits the voxels
 * within reach, limits the cut by depth below the original surface, and counts those that turn
 * from solid to empty.
 */
#include "carving/smooth_brush.h"

#include <cfloat>
#include <stdexcept>

namespace SmoothBrush {

float ClosestSquared(const Vec3& point, std::span<const Vec3> path) {
    if (path.empty()) return FLT_MAX;
    if (path.size() == 1) return Carve::LengthSquared(point - path[0]);
    float best = FLT_MAX;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = path[i], ab = path[i + 1] - a;
        float denominator = Carve::Dot(ab, ab);
        // Two equal points give a zero length; the minimum avoids 0 / 0 and yields s = 0, the
        // distance to that point. The negated test also catches NaN.
        if (!(denominator >= 1e-12f)) denominator = 1e-12f;
        const float s = Carve::Clamp(Carve::Dot(point - a, ab) / denominator, 0.0f, 1.0f);
        best = std::min(best, Carve::LengthSquared(point - (a + ab * s)));
    }
    return best;
}

Counts Carve(const MeshField& original, std::span<float> current, std::span<const Vec3> path, float radius,
             float maximumDepth, float guardDepth, float skinDepth) {
    // The depth limit and the skin test read the original while `current` is written, so the two
    // must not share storage.
    if (current.data() == original.Values.data() || current.size() != original.Values.size())
        throw std::invalid_argument("A separate current field matching the original is required.");
    if (path.empty() || !(radius > 0)) throw std::invalid_argument("The brush needs a path and positive radius.");
    Vec3 lo = path[0], hi = path[0];
    for (const Vec3& p : path) {
        // One bad point cancels the whole stroke, before any voxel is written.
        if (!Carve::IsFinite(p)) return {};
        lo = Carve::Min(lo, p);
        hi = Carve::Max(hi, p);
    }
    const float pad = original.Band + radius;
    IVec3 first, last;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = std::floor((lo[axis] - pad - original.Origin[axis]) / original.Step);
        const float to = std::ceil((hi[axis] + pad - original.Origin[axis]) / original.Step) + 1;
        // Clamping happens in float, before the conversion, so a far path cannot overflow an int;
        // off the grid it leaves an empty range. `last` is exclusive.
        first[axis] = int(Carve::Clamp(from, 0.0f, float(original.Size[axis])));
        last[axis] = int(Carve::Clamp(to, 0.0f, float(original.Size[axis])));
    }
    // With both depths positive the smaller one rules; otherwise the larger does, so 0.004 and 0
    // give 0.004. If neither is positive there is no limit.
    const float g =
        guardDepth > 0 && maximumDepth > 0 ? std::min(guardDepth, maximumDepth) : std::max(guardDepth, maximumDepth);
    Counts counts;
    for (int z = first.z; z < last.z; ++z)
        for (int y = first.y; y < last.y; ++y)
            for (int x = first.x; x < last.x; ++x) {
                const Vec3 p = original.Origin + original.Step * Vec3(x, y, z);
                const float d = std::sqrt(ClosestSquared(p, path)) - radius;
                if (d > original.Band) continue;
                const size_t index = x + size_t(original.Size.x) * (y + size_t(original.Size.y) * z);
                const float o = original.Values[index];
                float n = -d;
                // The cap leaves deep flesh solid: with g = 0.004, a voxel at o = −0.010 can rise
                // to −0.006 at most, while one at −0.003 can reach 0.001 and be removed.
                if (g > 0) n = std::min(n, o + g);
                n = Carve::Clamp(n, -original.Band, original.Band);
                // Values just rise, so repeating a stroke changes nothing and overlapping strokes
                // do not refill each other.
                if (!(n > current[index])) continue;
                const float old = current[index];
                current[index] = n;
                ++counts.Written;
                // A voxel counts when it crosses from solid to empty, and its original depth
                // decides the kind: with skinDepth 0.002, −0.001 is skin and −0.003 flesh.
                if (old < 0 && n >= 0) ++(o > -skinDepth ? counts.SkinRemoved : counts.FleshRemoved);
            }
    return counts;
}

}  // namespace SmoothBrush
