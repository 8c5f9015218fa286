/*
 * Builds a flat list of triangle numbers with one offset per tile. The constructor turns each
 * triangle's padded box into a range of tiles, counts, sums the counts into starts and fills; Tile
 * then cuts out the stretch between two neighbouring offsets.
 */
#include "carving/triangle_tiles.h"

#include "carving/carve_math.h"

#include <stdexcept>

TriangleTiles::TriangleTiles(std::span<const Vec3> vertices, std::span<const uint32_t> indices, const Vec3& origin,
                             float step, float band, const IVec3& size) {
    // Rounds up, so a partly filled tile counts: 17 voxels give (17 + 7) / 8 = 3 tiles.
    _tiles = (size + (TileSize - 1)) / TileSize;
    const int64_t count = int64_t(_tiles.x) * _tiles.y * _tiles.z;
    if (count > INT32_MAX || count < 0) throw std::overflow_error("tile count overflows");
    const float pad = step / 64 + band;
    const float tileLength = TileSize * step;
    // Two passes over the triangles: count per tile, then fill, so each list keeps triangle order.
    std::vector<IVec3> ranges;
    ranges.reserve(indices.size() / 3 * 2);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 &a = vertices[indices[t]], &b = vertices[indices[t + 1]], &c = vertices[indices[t + 2]];
        const Vec3 lo = Carve::Min(Carve::Min(a, b), c) - pad - origin;
        const Vec3 hi = Carve::Max(Carve::Max(a, b), c) + pad - origin;
        IVec3 first, last;
        for (int axis = 0; axis < 3; ++axis) {
            // A triangle beyond the grid ends with `first` above `last` on some axis, so the loops
            // in `visit` pass it over.
            first[axis] = std::max(0, Carve::FloorToInt(lo[axis] / tileLength));
            last[axis] = std::min(_tiles[axis] - 1, Carve::FloorToInt(hi[axis] / tileLength));
        }
        ranges.push_back(first);
        ranges.push_back(last);
    }
    _offsets.assign(size_t(count) + 1, 0);
    const auto visit = [&](const auto& action) {
        for (size_t r = 0; r < ranges.size(); r += 2)
            for (int z = ranges[r].z; z <= ranges[r + 1].z; ++z)
                for (int y = ranges[r].y; y <= ranges[r + 1].y; ++y)
                    for (int x = ranges[r].x; x <= ranges[r + 1].x; ++x)
                        action(x + _tiles.x * (y + _tiles.y * z), int(r / 2));
    };
    // Counts go one slot late, so that the running sum leaves each tile's start in its own slot:
    // counts 2, 0, 3 become 0, 2, 2, 5.
    visit([&](int tile, int) { ++_offsets[tile + 1]; });
    for (size_t i = 1; i < _offsets.size(); ++i) _offsets[i] += _offsets[i - 1];
    _triangles.resize(_offsets.back());
    // The fill advances this copy, so the starts stay.
    std::vector<int> cursor(_offsets.begin(), _offsets.end() - 1);
    visit([&](int tile, int triangle) { _triangles[cursor[tile]++] = triangle; });
}

std::span<const int> TriangleTiles::Tile(int tx, int ty, int tz) const {
    const int tile = tx + _tiles.x * (ty + _tiles.y * tz);
    return std::span<const int>(_triangles).subspan(_offsets[tile], _offsets[tile + 1] - _offsets[tile]);
}
