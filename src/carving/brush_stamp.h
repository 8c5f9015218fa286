// Writes knife operations into a carved field: values only ever grow, so material is only removed.
#pragma once

#include "carving/brush_op.h"
#include "carving/sdf_field.h"

#include <vector>

/// Voxel counts of one stamp.
struct StampCounts {
    int skinRemoved = 0;   ///< Solid voxels of the skin layer that became empty.
    int fleshRemoved = 0;  ///< Deeper solid voxels that became empty.
    int changed = 0;       ///< Voxels whose value rose.
};

/// Reusable buffers, so that stamping a stroke allocates nothing once they have grown.
struct StampScratch {
    std::vector<float> best, x;
};

namespace BrushStamp {

/// The half-open voxel box an operation with these bounds can change: one voxel and the band beyond
/// the bounds, clamped to the grid. Non-finite bounds give an empty box.
void ComputeDirtyBox(const SdfField& field, const Carve::Box3& bounds, IVec3& boxMin, IVec3& boxMax);

/// Voxels whose value lies further than this many voxel steps from zero, before and after a write,
/// cannot shape the surface. A cell's vertex reads the voxels up to two steps from its corners on each
/// axis (the gradient's stencil), so every voxel it reads lies within 2√3 ≈ 3.5 steps of a corner of the
/// other sign; in a field of distances, which changes no faster than the distance between two points,
/// such a voxel is within 3.5 steps of zero. 4 leaves room for the quantisation of restored snapshots.
inline constexpr float SurfaceReach = 4;

/// Stamps `op` into `current` over the box [boxMin, boxMax). A voxel rises to the cutter's negated
/// distance, held within the band and no deeper than the operation's limit below `original`; each voxel
/// that turns from solid to empty counts as skin when its original value is above −skinDepth, else as
/// flesh. `changedMin` / `changedMax` grow to hold every written voxel that can shape the surface
/// (within `SurfaceReach` steps of zero before or after): a cut raises the values deep inside too, where
/// the mesh does not see it.
StampCounts Stamp(SdfField& current, const SdfField& original, const BrushOp& op, float skinDepth, const IVec3& boxMin,
                  const IVec3& boxMax, IVec3& changedMin, IVec3& changedMax, StampScratch& scratch);

/// The deepest the cut may reach below the original surface: min of both limits when both are set,
/// else the one that is; 0 or less means no limit.
float DepthLimit(float maxDepth, float guardDepth);

}  // namespace BrushStamp
