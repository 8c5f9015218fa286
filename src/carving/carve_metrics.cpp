/*
 * Turns voxel counters into the peeled, waste and remaining fractions, and measures the largest
 * patch of visible skin by a flood fill over a padded copy of the grid.
 */
#include "carving/carve_metrics.h"

namespace {

// Used both as the neighbour distance and as the padding width. The padding must be no narrower,
// or an offset from an edge voxel would land in another row or outside the mask.
constexpr int Reach = 2;

float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }

}  // namespace

namespace CarveMetrics {

CarveFractions Compute(const CarveCounters& c, float voxelVolume, float wasteNormalizer) {
    CarveFractions f;
    f.peeled = c.totalSkinVoxels > 0
                   ? Clamp01(float(c.removedSkinVoxels + c.severedSkinVoxels) / float(c.totalSkinVoxels))
                   : 0.0f;
    const float originalVolume = voxelVolume * float(c.solidVoxels);
    // The voxel volume cancels out: 50 flesh voxels of 1000 with a normalizer of 0.2 give 50 / 200
    // = 0.25.
    f.waste =
        originalVolume > 0
            ? Clamp01(voxelVolume * float(c.removedFleshVoxels) / (originalVolume * std::max(wasteNormalizer, 1e-4f)))
            : 0.0f;
    const int64_t left =
        int64_t(c.solidVoxels) - c.removedRotVoxels - c.severedVoxels - c.removedFleshVoxels - c.removedSkinVoxels;
    // A body without solid voxels reads as whole, not as used up.
    f.remaining = c.solidVoxels > 0 ? Clamp01(float(left) / float(c.solidVoxels)) : 1.0f;
    return f;
}

bool IsVisibleSkin(float original, float current, float skinThickness, float visibleDepth) {
    // The rise over the original is the depth cut: from -0.001 to -0.0004 is 0.0006, still visible
    // at a `visibleDepth` of 0.001.
    return original < 0 && original > -skinThickness && current < 0 && current - original < visibleDepth;
}

// The size of a group does not depend on the order its voxels are found in, so the fill runs over a
// padded mask with a fixed table of neighbour offsets and no bounds tests.
int LargestSkinIsland(const SdfField& current, const SdfField& original, float skinThickness, float visibleDepth) {
    const IVec3 dims = current.Dims, padded = dims + 2 * Reach;
    const int sy = padded.x, sz = padded.x * padded.y;
    std::vector<uint8_t> mask(size_t(sz) * padded.z, 0);
    std::vector<int> queue;
    for (int z = 0; z < dims.z; ++z)
        for (int y = 0; y < dims.y; ++y) {
            const int from = current.Index(IVec3(0, y, z));
            uint8_t* row = mask.data() + Reach + sy * (y + Reach) + sz * (z + Reach);
            for (int x = 0; x < dims.x; ++x)
                row[x] =
                    IsVisibleSkin(original.Values[from + x], current.Values[from + x], skinThickness, visibleDepth);
        }
    // The 124 other cells of a 5 × 5 × 5 cube, so skin at x = 4 and x = 6 joins across a cut at 5.
    std::vector<int> offsets;
    for (int dz = -Reach; dz <= Reach; ++dz)
        for (int dy = -Reach; dy <= Reach; ++dy)
            for (int dx = -Reach; dx <= Reach; ++dx)
                if (dx || dy || dz) offsets.push_back(dx + sy * dy + sz * dz);
    int largest = 0;
    for (int start = 0; start < int(mask.size()); ++start) {
        if (mask[start] != 1) continue;
        // 0 is no skin, 1 unvisited, 2 queued. Marking before queueing lets each voxel in once, so
        // the queue's final length is the group's size.
        mask[start] = 2;
        queue.assign(1, start);
        for (size_t head = 0; head < queue.size(); ++head)
            for (int offset : offsets) {
                const int next = queue[head] + offset;
                if (mask[next] != 1) continue;
                mask[next] = 2;
                queue.push_back(next);
            }
        largest = std::max(largest, int(queue.size()));
    }
    return largest;
}

}  // namespace CarveMetrics
