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

/// Stamps `op` into `current` over the box [boxMin, boxMax). A voxel rises to the cutter's negated
/// distance, held within the band and no deeper than the operation's limit below `original`; each voxel
/// that turns from solid to empty counts as skin when its original value is above −skinDepth, else as
/// flesh. `changedMin` / `changedMax` grow to hold every written voxel.
StampCounts Stamp(SdfField& current, const SdfField& original, const BrushOp& op, float skinDepth, const IVec3& boxMin,
                  const IVec3& boxMax, IVec3& changedMin, IVec3& changedMax, StampScratch& scratch);

/// The deepest the cut may reach below the original surface: min of both limits when both are set,
/// else the one that is; 0 or less means no limit.
float DepthLimit(float maxDepth, float guardDepth);

}  // namespace BrushStamp
