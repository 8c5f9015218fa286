// The pieces of the pile store: a cubic cell of stored potatoes, and the column of cells over one square
// of ground whose surface heights decide which potatoes lie buried.
#pragma once

#include "engine/core/bounds.h"

#include <array>
#include <cstdint>
#include <vector>

/// Bins of a column's surface: 6 × 6 over the square of one cell.
inline constexpr int SurfaceBins = 6;

struct SurfaceColumn {
    IVec2 index{};               ///< Cell x and cell z.
    std::vector<int32_t> cells;  ///< Indexes of the store's cells over this square, in order of creation.
    std::array<float, SurfaceBins * SurfaceBins> heights{};  ///< The highest entry centre in each bin.
    /// The upward normal of the plane that fits the bins' heights; zero when too few bins hold potatoes.
    Vec3 normal{};
    float ceiling = 0;  ///< The highest of the bins' heights.
    bool dirty = true;
};

/// Entries 0 to baked.size() - 1 are baked records still in the pile; the next live.size() entries are
/// potatoes put back during play, each with a full transform.
struct PileCell {
    IVec3 index{};
    int32_t column = 0;
    Bounds bounds;  ///< The cell's cube, grown by 0.15 m on every side.
    std::vector<int32_t> baked;
    std::vector<Mat4> live;
    std::vector<uint8_t> liveFrost, liveVariant;
    /// The transforms that are not buried, grouped by variant: variant v owns [drawStart[v], drawStart[v + 1]).
    std::vector<Mat4> draw;
    std::vector<uint32_t> drawStart;
    /// Raised, store-wide unique, whenever `draw` is rebuilt: what is made from it is current while it holds.
    uint64_t drawSerial = 0;
    bool visibleDirty = true, burialDirty = true;

    int32_t Total() const { return static_cast<int32_t>(baked.size() + live.size()); }
    int32_t VisibleCount() const { return static_cast<int32_t>(draw.size()); }
};
