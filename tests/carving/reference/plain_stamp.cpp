/*
 * Applies one brush operation to the current field by raising voxel values, which moves material
 * from negative (inside) to positive (outside). It visits a box around the brush, works out the
 * cut's value from the brush distance, caps it by the depth allowed below the original surface,
 * and writes it where it exceeds the present value. The original field is read for depth and never
 * written. The counts report what changed and whether it was skin or flesh.
 */
#include "plain_carving.h"

namespace Plain {

Counts Stamp(SdfField& current, const SdfField& original, const BrushOp& op, float skinDepth) {
    const float band = current.BandClamp;
    const Vec3 lo = (op.AffectedMin - band - current.OriginLocal) / current.VoxelSize;
    const Vec3 hi = (op.AffectedMax + band - current.OriginLocal) / current.VoxelSize;
    IVec3 boxMin, boxMax;
    for (int k = 0; k < 3; ++k) {
        // Both ends clamp to the grid and the upper one is exclusive, so a brush wholly outside
        // leaves an empty box.
        boxMin[k] = std::clamp(int(std::floor(lo[k])) - 1, 0, current.Dims[k]);
        boxMax[k] = std::clamp(int(std::ceil(hi[k])) + 2, 0, current.Dims[k]);
    }
    const float max = op.MaxDepthBelowOriginal, guard = op.GuardDepthBelowOriginal;
    const bool plain = !(op.RightsLocal.size() == op.PointsLocal.size() && !op.PointsLocal.empty() &&
                         (op.ToothDepth > 0 || op.EdgeToothDepth > 0));
    // The tighter of two positive limits, or the one that is set: max 0.003 with guard 0 gives
    // 0.003.
    const float g = (max > 0 && guard > 0) ? std::min(max, guard) : (guard > max ? guard : max);
    const bool teeth = !plain && op.ToothDepth > 0 && guard > 0;
    Counts counts;
    // Starts inside out, so the first changed voxel sets both corners; with no change it stays
    // that way and changed is 0.
    counts.changedMin = boxMax;
    counts.changedMax = boxMin;
    for (int z = boxMin.z; z < boxMax.z; ++z)
        for (int y = boxMin.y; y < boxMax.y; ++y)
            for (int x = boxMin.x; x < boxMax.x; ++x) {
                const int i = x + current.Dims.x * (y + current.Dims.y * z);
                const float o = original.Values[i], c = current.Values[i];
                // Skips voxels already at their depth limit before the costlier brush distance:
                // with o = -0.010 and g = 0.004, inside the band, that is any value from -0.006
                // up.
                const float limit = g > 0 ? std::clamp(o + g, -band, band) : band;
                if (c >= limit) continue;
                const Vec3 p = current.OriginLocal + Vec3(x, y, z) * current.VoxelSize;
                Vec3 axis(0.0f);
                const float u = plain ? BrushOp::Evaluate(p, op.PointsLocal, op.Radius)
                                      : BrushOp::EvaluateSerrated(
                                            p, op.PointsLocal, op.RightsLocal, op.Radius, op.ToothPeriod, op.ToothDepth,
                                            op.LatticeAxis, op.HalfWidth, op.EdgeToothPeriod, op.EdgeToothDepth, axis);
                if (u > band) continue;
                float w = g;
                if (teeth) {
                    // Full groove depth leaves the whole guard; zero groove depth takes ToothDepth
                    // off it.
                    const float d = guard - (1 - BrushOp::GrooveDepth01(p, axis, op.ToothPeriod)) * op.ToothDepth;
                    w = (max > 0 && max <= d) ? max : d;
                }
                float n = -u;
                if (w > 0) n = n < o + w ? n : o + w;
                n = std::clamp(n, -band, band);
                if (n > c) {
                    current.Values[i] = n;
                    counts.changedMin = glm::min(counts.changedMin, IVec3(x, y, z));
                    counts.changedMax = glm::max(counts.changedMax, IVec3(x, y, z));
                    ++counts.changed;
                    // Counts a voxel as removed when its sign flips, so thinning one from -0.004
                    // to -0.001 adds to changed alone.
                    if (c < 0 && n >= 0) ++(o > -skinDepth ? counts.skin : counts.flesh);
                }
            }
    return counts;
}

}  // namespace Plain
