/*
 * Raises a signed distance field, negative inside the potato, wherever a knife operation reaches.
 * `ComputeDirtyBox` turns an operation's bounds into a voxel box, and `Stamp` walks such a box in
 * rows along x. A plain cutter has each row narrowed by `RowRange` and measured by `PlainRow`; a
 * serrated one goes through `SerratedRow`. Both routes end in `Finish`, the one place where
 * values, counts and the changed box are written. The original field is only read: it is the
 * reference for depth limits and for telling skin from flesh, so it must have the same layout as
 * the current one.
 */
#include "carving/brush_stamp.h"

#include <cfloat>

// The plain cutter is evaluated a row at a time, one segment after another over the row's voxels, in
// loops the compiler turns into vector code; each voxel gets exactly the arithmetic of
// `BrushOp::Evaluate`. Rows and row ends that no part of the cutter's band can reach are skipped by a
// bound with a wide margin, so the skipping never changes a value.
namespace {

// The state of one `Stamp` call, passed down to the row functions. It refers to the caller's
// fields and changed box, so it must not outlive the call.
struct Setup {
    SdfField& current;
    const SdfField& original;
    const BrushOp& op;
    // `depthLimit` comes from `DepthLimit`, so 0 or less means none; `skinDepth` is compared as a
    // distance below the original surface.
    float skinDepth, band, depthLimit;
    bool plain, teeth;
    IVec3 &changedMin, &changedMax;
    StampCounts counts;
};

/// Writes the cutter's value `u` at voxel `index` when it removes material; `w` is the depth limit there.
void Finish(Setup& s, const IVec3& c, int index, float u, float w) {
    const float o = s.original.Values[index], old = s.current.Values[index];
    float n = -u;
    // The depth limit caps the new value at w above the original. With o = -0.003, w = 0.005 and u
    // = -0.004, n falls from 0.004 to 0.002. The negated test also sends a NaN to the cap.
    if (w > 0 && !(n < o + w)) n = o + w;
    n = Carve::Clamp(n, -s.band, s.band);
    // Only a rise is written, so overlapping strokes never put material back and stamping the same
    // operation again changes nothing.
    if (!(n > old)) return;
    s.current.Values[index] = n;
    s.changedMin = Carve::Min(s.changedMin, c);
    s.changedMax = Carve::Max(s.changedMax, c);
    ++s.counts.changed;
    // Counted only when the sign turns, so a voxel counts once however often it is cut later. Its
    // layer is judged by the original value, since earlier cuts may already have raised the
    // current one.
    if (old < 0 && n >= 0) ++(o > -s.skinDepth ? s.counts.skinRemoved : s.counts.fleshRemoved);
}

/// Floors into a range where adding a few voxels cannot overflow; NaN gives 0.
int SafeFloor(float value) {
    const float floored = std::floor(value);
    return floored == floored ? int(Carve::Clamp(floored, -1e9f, 1e9f)) : 0;
}

// The highest value the overall depth limit and the band allow at a voxel. The row functions skip
// voxels already there before doing any distance work.
float LimitAt(const Setup& s, int index) {
    return s.depthLimit > 0 ? Carve::Clamp(s.original.Values[index] + s.depthLimit, -s.band, s.band) : s.band;
}

void SerratedRow(Setup& s, int y, int z, int x0, int x1) {
    const BrushOp& op = s.op;
    const float guard = op.GuardDepthBelowOriginal, maxDepth = op.MaxDepthBelowOriginal;
    for (int x = x0; x < x1; ++x) {
        const int index = s.current.Index(IVec3(x, y, z));
        if (s.current.Values[index] >= LimitAt(s, index)) continue;
        const Vec3 p = s.current.VoxelToLocal(IVec3(x, y, z));
        Vec3 axis;
        const float u =
            BrushOp::EvaluateSerrated(p, op.PointsLocal, op.RightsLocal, op.Radius, op.ToothPeriod, op.ToothDepth,
                                      op.LatticeAxis, op.HalfWidth, op.EdgeToothPeriod, op.EdgeToothDepth, axis);
        // Beyond the band the value would only be clamped to -band, which raises nothing; a NaN
        // distance is dropped here too.
        if (!(u <= s.band)) continue;
        float w = s.depthLimit;
        if (s.teeth) {
            // The guard depth holds in full at a groove bottom and shrinks by the tooth depth
            // halfway between grooves. With a guard of 0.004 and teeth of 0.001 that gives 0.004
            // and 0.003, so the cut floor follows the grooves.
            const float deep = guard - (1 - BrushOp::GrooveDepth01(p, axis, op.ToothPeriod)) * op.ToothDepth;
            w = maxDepth > 0 && maxDepth <= deep ? maxDepth : deep;
        }
        Finish(s, IVec3(x, y, z), index, u, w);
    }
}

// Trims finished voxels off both row ends, keeps the smallest squared distance per voxel over all
// segments, and takes the square root only once at the end.
void PlainRow(Setup& s, int y, int z, int x0, int x1, StampScratch& scratch) {
    const SdfField& field = s.current;
    const int base = field.Index(IVec3(0, y, z));
    while (x0 < x1 && field.Values[base + x0] >= LimitAt(s, base + x0)) ++x0;
    while (x1 > x0 && field.Values[base + x1 - 1] >= LimitAt(s, base + x1 - 1)) --x1;
    const int count = x1 - x0;
    if (count <= 0) return;
    scratch.best.assign(count, FLT_MAX);
    scratch.x.resize(count);
    float* best = scratch.best.data();
    float* px = scratch.x.data();
    const float step = field.VoxelSize, ox = field.OriginLocal.x;
    const float py = field.OriginLocal.y + float(y) * step, pz = field.OriginLocal.z + float(z) * step;
    // Each position comes from its own voxel index, not from a running sum, so trimming the row
    // does not alter it.
    for (int i = 0; i < count; ++i) px[i] = ox + float(x0 + i) * step;
    const std::vector<Vec3>& points = s.op.PointsLocal;
    // A single point has no segment, so the segment loop below would leave `best` at FLT_MAX.
    if (points.size() == 1) {
        const Vec3 a = points[0];
        for (int i = 0; i < count; ++i) {
            const float dx = px[i] - a.x, dy = py - a.y, dz = pz - a.z;
            best[i] = dx * dx + dy * dy + dz * dz;
        }
    }
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const Vec3 a = points[k], ab = points[k + 1] - a;
        // The floor keeps a segment of two equal points from dividing by zero: t becomes 0 and the
        // distance is that to the point.
        const float denom = std::max(Carve::Dot(ab, ab), 1e-12f);
        for (int i = 0; i < count; ++i) {
            const float dx = px[i] - a.x, dy = py - a.y, dz = pz - a.z;
            float t = (dx * ab.x + dy * ab.y + dz * ab.z) / denom;
            // Written as a negated test so that a NaN parameter becomes 1.
            t = !(t <= 1) ? 1.0f : t;
            t = t < 0 ? 0.0f : t;
            const float ex = px[i] - (a.x + ab.x * t), ey = py - (a.y + ab.y * t), ez = pz - (a.z + ab.z * t);
            const float d2 = ex * ex + ey * ey + ez * ez;
            best[i] = d2 < best[i] ? d2 : best[i];
        }
    }
    for (int i = 0; i < count; ++i) {
        const int index = base + x0 + i;
        // Trimming stops at the first unfinished voxel from each end, so finished ones can still
        // lie in between.
        if (field.Values[index] >= LimitAt(s, index)) continue;
        const float u = std::sqrt(best[i]) - s.op.Radius;
        if (!(u <= s.band)) continue;
        Finish(s, IVec3(x0 + i, y, z), index, u, s.depthLimit);
    }
}

/// The voxels [x0, x1) of row (y, z) that may lie within `reach` of the cutter's centre line.
bool RowRange(const Setup& s, int y, int z, float reach, int& x0, int& x1) {
    const SdfField& field = s.current;
    const float py = field.OriginLocal.y + float(y) * field.VoxelSize;
    const float pz = field.OriginLocal.z + float(z) * field.VoxelSize;
    const std::vector<Vec3>& points = s.op.PointsLocal;
    float lo = FLT_MAX, hi = -FLT_MAX;
    for (size_t k = 0; k < points.size(); ++k) {
        // Clamping the second index makes the last point a segment of no length, which also covers
        // a stroke of one point.
        const Vec3 a = points[k], b = points[std::min(k + 1, points.size() - 1)];
        const float ey = b.y - a.y, ez = b.z - a.z, length2 = ey * ey + ez * ez;
        // Seen along x, a segment parallel to the row shrinks to a point; t is then 0 and the gap
        // is measured to that point.
        float t = length2 > 0 ? ((py - a.y) * ey + (pz - a.z) * ez) / length2 : 0.0f;
        t = Carve::Clamp(t, 0.0f, 1.0f);
        const float gy = py - (a.y + ey * t), gz = pz - (a.z + ez * t), gap2 = gy * gy + gz * gz;
        if (!(gap2 <= reach * reach)) continue;
        // Half the chord the row cuts through a circle of radius `reach`: with a reach of 5 and a
        // gap of 3 it is 4, so a segment spanning x 10 to 20 covers 6 to 24. Using the segment's
        // whole x extent can only make the range too wide.
        const float half = std::sqrt(reach * reach - gap2);
        lo = std::min(lo, std::min(a.x, b.x) - half);
        hi = std::max(hi, std::max(a.x, b.x) + half);
    }
    // When no segment came near, `lo` is still FLT_MAX and the row is skipped.
    if (!(lo <= hi)) return false;
    // The range is widened by whole voxels against rounding and only ever narrows the caller's.
    // With voxel size 1 and origin 0, 6 to 24 gives [5, 27).
    x0 = std::max(x0, SafeFloor((lo - field.OriginLocal.x) / field.VoxelSize) - 1);
    x1 = std::min(x1, SafeFloor((hi - field.OriginLocal.x) / field.VoxelSize) + 3);
    return x0 < x1;
}

}  // namespace

namespace BrushStamp {

float DepthLimit(float maxDepth, float guardDepth) {
    if (maxDepth > 0 && guardDepth > 0) return std::min(maxDepth, guardDepth);
    // With at most one limit positive, the larger is the one that is set; if neither is, the
    // result stays at 0 or less.
    return guardDepth > maxDepth ? guardDepth : maxDepth;
}

void ComputeDirtyBox(const SdfField& field, const Carve::Box3& bounds, IVec3& boxMin, IVec3& boxMax) {
    // The band is added because voxels just outside the cutter also store their distance to the
    // new surface.
    const Vec3 lo = field.LocalToVoxel(bounds.min - field.BandClamp);
    const Vec3 hi = field.LocalToVoxel(bounds.max + field.BandClamp);
    for (int axis = 0; axis < 3; ++axis) {
        const bool finite = std::isfinite(lo[axis]) && std::isfinite(hi[axis]);
        // Clamped while still a float, so a far-off bound cannot overflow the conversion to int.
        // On an axis of 64 voxels, 10.4 to 20.2 gives [9, 23).
        const float first = finite ? Carve::Clamp(std::floor(lo[axis]) - 1, 0.0f, float(field.Dims[axis])) : 0.0f;
        const float last = finite ? Carve::Clamp(std::ceil(hi[axis]) + 2, 0.0f, float(field.Dims[axis])) : 0.0f;
        boxMin[axis] = int(first);
        boxMax[axis] = int(last);
    }
}

// The box is not clamped here, so it must already lie inside the grid. `changedMin` and
// `changedMax` are only widened, so the caller must give them starting values.
StampCounts Stamp(SdfField& current, const SdfField& original, const BrushOp& op, float skinDepth, const IVec3& boxMin,
                  const IVec3& boxMax, IVec3& changedMin, IVec3& changedMax, StampScratch& scratch) {
    const float maxDepth = op.MaxDepthBelowOriginal, guard = op.GuardDepthBelowOriginal;
    // Without one right vector per point the operation is stamped as a plain swept sphere.
    const bool serrated = !op.PointsLocal.empty() && op.RightsLocal.size() == op.PointsLocal.size() &&
                          (op.ToothDepth > 0 || op.EdgeToothDepth > 0);
    Setup s{current,
            original,
            op,
            skinDepth,
            current.BandClamp,
            DepthLimit(maxDepth, guard),
            !serrated,
            serrated && op.ToothDepth > 0 && guard > 0,
            changedMin,
            changedMax,
            {}};
    if (op.PointsLocal.empty()) return s.counts;
    // Serrated cutters go voxel by voxel through the whole box.
    const float reach = (op.Radius + s.band) * 1.0001f + 1e-6f;
    for (int z = boxMin.z; z < boxMax.z; ++z)
        for (int y = boxMin.y; y < boxMax.y; ++y) {
            // Reset for every row, because `RowRange` narrows them in place.
            int x0 = boxMin.x, x1 = boxMax.x;
            if (!s.plain) {
                SerratedRow(s, y, z, x0, x1);
            } else if (RowRange(s, y, z, reach, x0, x1)) {
                PlainRow(s, y, z, x0, x1, scratch);
            }
        }
    return s.counts;
}

}  // namespace BrushStamp
