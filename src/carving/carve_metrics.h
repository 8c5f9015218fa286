// How far a potato has been peeled: skin removed, flesh wasted, solid remaining, and the largest patch
// of skin still showing.
#pragma once

#include "carving/sdf_field.h"

#include <cstdint>
#include <vector>

/// Voxel counts of one body.
struct CarveCounters {
    int solidVoxels = 0;      ///< Voxels whose original value is negative.
    int totalSkinVoxels = 0;  ///< Solid voxels whose original value is above −skin thickness.
    int removedSkinVoxels = 0;
    int removedFleshVoxels = 0;
    int severedVoxels = 0;
    int severedSkinVoxels = 0;
    int removedRotVoxels = 0;
};

/// The three readouts, each in [0, 1].
struct CarveFractions {
    float peeled = 1;
    float waste = 0;
    float remaining = 0;
};

namespace CarveMetrics {

/// `wasteNormalizer` is the share of the volume cut away as flesh at which waste reads 1.
CarveFractions Compute(const CarveCounters& counters, float voxelVolume, float wasteNormalizer);

/// Voxels of the original skin layer that are still solid and cut down by less than `visibleDepth`.
bool IsVisibleSkin(float original, float current, float skinThickness, float visibleDepth);

/// The voxel count of the largest group of visible skin voxels, where voxels up to two apart on each
/// axis belong together (so a thin cut does not split a patch).
int LargestSkinIsland(const SdfField& current, const SdfField& original, float skinThickness, float visibleDepth);

}  // namespace CarveMetrics
