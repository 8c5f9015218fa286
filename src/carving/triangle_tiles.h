// A coarse tiling of a mesh's triangles over a voxel grid, so that each voxel tests only nearby ones.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

/// Tiles of 8 × 8 × 8 voxels, x fastest. Each tile lists, in triangle order, every triangle whose box
/// grown by the band (and a sliver) reaches it, so any triangle within the band of a voxel centre is
/// listed in that voxel's tile.
class TriangleTiles {
public:
    static constexpr int TileSize = 8;

    /// Throws std::overflow_error when the tile count does not fit an int.
    TriangleTiles(std::span<const Vec3> vertices, std::span<const uint32_t> indices, const Vec3& origin, float step,
                  float band, const IVec3& size);

    IVec3 Tiles() const { return _tiles; }
    /// Triangle numbers (triangle t has indices 3t … 3t + 2) of the tile holding voxel (x, y, z).
    std::span<const int> At(int x, int y, int z) const { return Tile(x / TileSize, y / TileSize, z / TileSize); }
    std::span<const int> Tile(int tx, int ty, int tz) const;

private:
    IVec3 _tiles{0};
    std::vector<int> _offsets;    ///< Start of each tile's list in `_triangles`; one more at the end.
    std::vector<int> _triangles;  ///< All tile lists, one after another.
};
