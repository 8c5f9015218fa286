/*
 * Fills a grid with signed distances to a mesh in two passes. The first writes unsigned distances,
 * capped at the band, and on request the packed smooth normal at the closest point. The second
 * casts one ray along x per row and negates the voxels that lie behind an odd number of crossings.
 * Tiles, blocks and per-row lists narrow down which triangles each step must look at.
 */
#include "carving/mesh_voxelizer.h"

#include "carving/mesh_distance.h"
#include "carving/oct_normal.h"
#include "carving/triangle_tiles.h"

#include <algorithm>

// The nearest triangle of each voxel is the first in triangle order among those at the least squared
// distance below band². Voxels are visited in blocks of 4 × 4 × 4; a block keeps only the triangles of
// its tile that can still be nearest somewhere in it, sorted by their least possible distance, and each
// voxel stops as soon as no remaining triangle can beat its best. The bounds carry a margin far above
// the rounding of the distance arithmetic, so the pruning never changes which triangle wins.
namespace {

constexpr int BlockSize = 4;
constexpr float Slack = 1.0001f;      ///< Relative margin on squared lower bounds.
constexpr float SlackFloor = 1e-14f;  ///< Absolute margin on squared lower bounds, m².
constexpr int MaxRowHits = 64;

// The corners and their bounding box, computed once because both block and voxel tests use the
// box.
struct Triangle {
    Vec3 a, b, c, lo, hi;
};

// A triangle still in the running for a block; `bound` is the squared gap between its box and the
// block's.
struct Candidate {
    float bound;
    int triangle;
};

// A lower bound on the squared distance between anything in the two boxes. Overlap on an axis adds
// 0; the ranges 0..1 and 3..4 add 2² = 4. Passing one point as both corners measures from that
// point to a box.
float BoxGapSquared(const Vec3& lo1, const Vec3& hi1, const Vec3& lo2, const Vec3& hi2) {
    float sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float gap = std::max(std::max(lo2[axis] - hi1[axis], lo1[axis] - hi2[axis]), 0.0f);
        sum += gap * gap;
    }
    return sum;
}

// The squared distance from `p` to the box's furthest corner, so no point of the box is further
// away. On one axis, p = 0 against −1..3 adds 3² = 9.
float FarthestSquared(const Vec3& p, const Vec3& lo, const Vec3& hi) {
    float sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = std::max(std::fabs(p[axis] - lo[axis]), std::fabs(p[axis] - hi[axis]));
        sum += reach * reach;
    }
    return sum;
}

// True only when the bound clears the margin, so ties and near ties still get the exact test. With
// `best` = 1e-4, a bound of 1.00005e-4 is kept.
bool Beyond(float bound, float best) { return bound > best * Slack + SlackFloor; }

// Holds a reference to the mesh and views of the output arrays, so all of them must outlive the
// pass. The candidate list is reused from block to block.
class DistancePass {
public:
    DistancePass(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
                 std::span<float> values, std::span<uint32_t> normals)
        : _mesh(mesh),
          _size(size),
          _origin(origin),
          _step(step),
          _band(band),
          _values(values),
          _normals(normals),
          _tiles(mesh.positions, mesh.indices, origin, step, band, size) {
        // Normals are written only when the mesh has one for every position; otherwise the
        // caller's array is left as it was.
        _useNormals = !normals.empty() && mesh.normals.size() == mesh.positions.size();
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                       &c = mesh.positions[mesh.indices[t + 2]];
            _triangles.push_back({a, b, c, Carve::Min(Carve::Min(a, b), c), Carve::Max(Carve::Max(a, b), c)});
        }
    }

    void Run() {
        const IVec3 tiles = _tiles.Tiles();
        for (int tz = 0; tz < tiles.z; ++tz)
            for (int ty = 0; ty < tiles.y; ++ty)
                for (int tx = 0; tx < tiles.x; ++tx) {
                    const std::span<const int> list = _tiles.Tile(tx, ty, tz);
                    const IVec3 tileMin = IVec3(tx, ty, tz) * TriangleTiles::TileSize;
                    for (int b = 0; b < 8; ++b) {
                        // The bits of `b` pick the block within the tile: 5 is binary 101 and
                        // gives the offset (4, 0, 4). Two blocks an axis cover eight voxels, which
                        // TileSize has to match.
                        const IVec3 lo = tileMin + IVec3(b & 1, (b >> 1) & 1, b >> 2) * BlockSize;
                        // Clips blocks at the grid's far side. On an axis of 10 voxels, the block
                        // at 8 ends at 10 and the one at 12 comes out empty and is skipped.
                        const IVec3 hi = Carve::Min(lo + BlockSize, _size);
                        if (lo.x < hi.x && lo.y < hi.y && lo.z < hi.z) Block(list, lo, hi);
                    }
                }
    }

private:
    Vec3 Centre(int x, int y, int z) const {
        return Vec3(_origin.x + float(x) * _step, _origin.y + float(y) * _step, _origin.z + float(z) * _step);
    }

    void Block(std::span<const int> list, const IVec3& lo, const IVec3& hi) {
        // `hi` is exclusive, so the box runs between the centres of the first and last voxels.
        const Vec3 boxLo = Centre(lo.x, lo.y, lo.z), boxHi = Centre(hi.x - 1, hi.y - 1, hi.z - 1);
        float threshold = _band * _band;
        _candidates.clear();
        for (int t : list) {
            const Triangle& tri = _triangles[t];
            const float bound = BoxGapSquared(boxLo, boxHi, tri.lo, tri.hi);
            if (Beyond(bound, threshold)) continue;
            // Each corner belongs to the triangle, so every voxel of the block is within `reach`
            // of it. A triangle whose bound lies beyond that cannot be nearest anywhere in the
            // block.
            const float reach =
                std::min(std::min(FarthestSquared(tri.a, boxLo, boxHi), FarthestSquared(tri.b, boxLo, boxHi)),
                         FarthestSquared(tri.c, boxLo, boxHi));
            threshold = std::min(threshold, reach);
            _candidates.push_back({bound, t});
        }
        // The threshold fell while the list was being built, so candidates accepted early are
        // tested again against its final value.
        std::erase_if(_candidates, [&](const Candidate& c) { return Beyond(c.bound, threshold); });
        std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& l, const Candidate& r) {
            return l.bound < r.bound || (l.bound == r.bound && l.triangle < r.triangle);
        });
        for (int z = lo.z; z < hi.z; ++z)
            for (int y = lo.y; y < hi.y; ++y)
                for (int x = lo.x; x < hi.x; ++x) Voxel(x, y, z);
    }

    void Voxel(int x, int y, int z) {
        const Vec3 p = Centre(x, y, z);
        // Starting at band² caps the result: with no triangle nearer than the band, `winner` stays
        // −1 and the stored distance is the band itself.
        float best = _band * _band;
        int winner = -1;
        Vec3 closest{0.0f};
        for (const Candidate& candidate : _candidates) {
            // Stopping is right here because bounds ascend and `best` only falls. The next test,
            // against the single voxel, follows no such order and may only skip.
            if (Beyond(candidate.bound, best)) break;
            const Triangle& tri = _triangles[candidate.triangle];
            if (Beyond(BoxGapSquared(p, p, tri.lo, tri.hi), best)) continue;
            Vec3 q;
            const float d2 = MeshDistance::TriangleDistance(p, tri.a, tri.b, tri.c, q);
            // Candidates arrive by bound, not by number, so an equal distance must go to the lower
            // number explicitly to keep the first triangle in mesh order.
            if (d2 < best || (d2 == best && winner >= 0 && candidate.triangle < winner)) {
                best = d2;
                winner = candidate.triangle;
                closest = q;
            }
        }
        const int index = x + _size.x * (y + _size.y * z);
        _values[index] = std::sqrt(best);
        if (_useNormals) _normals[index] = winner < 0 ? OctNormal::None : Packed(winner, closest);
    }

    // Blends the corner normals by the barycentric weights of `q`. At q = b, `w` equals `e`, which
    // gives beta = 1 and gamma = alpha = 0, so the second corner's normal is used alone.
    uint32_t Packed(int triangle, const Vec3& q) const {
        using Carve::Dot;
        const size_t t = size_t(triangle) * 3;
        const Triangle& tri = _triangles[triangle];
        const Vec3 e = tri.b - tri.a, f = tri.c - tri.a, w = q - tri.a;
        const float dee = Dot(e, e), dff = Dot(f, f), def = Dot(e, f);
        const float den = dee * dff - def * def;
        // A triangle without area has no such weights; the test also avoids dividing by zero.
        if (!(den > 0)) return OctNormal::None;
        const float beta = (dff * Dot(w, e) - def * Dot(w, f)) / den;
        const float gamma = (dee * Dot(w, f) - def * Dot(w, e)) / den;
        const float alpha = 1 - beta - gamma;
        const std::vector<Vec3>& n = _mesh.normals;
        return OctNormal::Encode(n[_mesh.indices[t]] * alpha + n[_mesh.indices[t + 1]] * beta +
                                 n[_mesh.indices[t + 2]] * gamma);
    }

    const SourceMesh& _mesh;
    IVec3 _size;
    Vec3 _origin;
    float _step, _band;
    std::span<float> _values;
    std::span<uint32_t> _normals;
    bool _useNormals = false;
    TriangleTiles _tiles;
    std::vector<Triangle> _triangles;
    std::vector<Candidate> _candidates;
};

/// Per row (y, z), the triangles whose box in the (y, z) plane comes within a voxel of the row's ray.
std::vector<std::vector<int>> RowTriangles(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step) {
    std::vector<std::vector<int>> rows(size_t(size.y) * size.z);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                   &c = mesh.positions[mesh.indices[t + 2]];
        const Vec3 lo = (Carve::Min(Carve::Min(a, b), c) - origin) / step;
        const Vec3 hi = (Carve::Max(Carve::Max(a, b), c) - origin) / step;
        // Tested before the conversion to int, which has no defined result for NaN or infinity.
        if (!Carve::IsFinite(lo) || !Carve::IsFinite(hi)) continue;
        // Widened by a voxel each way to take in the ray's offset within its row: a box from 2.3
        // to 4.1 is listed for rows 1 to 5. The x extent is not tested, because crossings left of
        // the grid count too.
        const int y0 = std::max(0, Carve::FloorToInt(lo.y) - 1), y1 = std::min(size.y - 1, Carve::FloorToInt(hi.y) + 1);
        const int z0 = std::max(0, Carve::FloorToInt(lo.z) - 1), z1 = std::min(size.z - 1, Carve::FloorToInt(hi.z) + 1);
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y) rows[y + size_t(size.y) * z].push_back(int(t / 3));
    }
    return rows;
}

// Counts crossings to tell inside from outside, which needs a closed surface. `values` must
// already hold the unsigned distances.
void ApplySigns(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, std::span<float> values) {
    const std::vector<std::vector<int>> rows = RowTriangles(mesh, size, origin, step);
    float hits[MaxRowHits];
    size_t index = 0;
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y) {
            // The ray is shifted by a fraction of a step off the line of samples. A mesh edge
            // lying exactly on that line would otherwise record no hit and upset the count for the
            // rest of the row.
            const float rowY = origin.y + float(y) * step + 0.0618f * step;
            const float rowZ = origin.z + float(z) * step + 0.07071f * step;
            const int count = MeshDistance::CollectRowHits(rowY, rowZ, mesh.positions, mesh.indices,
                                                           rows[y + size_t(size.y) * z], 1e-12f, hits);
            int passed = 0;
            for (int x = 0; x < size.x; ++x, ++index) {
                const float px = origin.x + float(x) * step;
                while (passed < count && hits[passed] < px) ++passed;
                // With hits at 0.2 and 0.8, a voxel at 0.5 has passed one and turns negative,
                // while one at 0.9 has passed two and stays positive. `passed` need not restart
                // within a row, since both the hits and px ascend.
                if (passed & 1) values[index] = -values[index];
            }
        }
}

}  // namespace

namespace MeshVoxelizer {

// The order matters: the sign pass negates what the distance pass stored, and the distance pass
// overwrites values without regard to sign.
void Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
          std::span<float> values, std::span<uint32_t> smoothNormals) {
    DistancePass(mesh, size, origin, step, band, values, smoothNormals).Run();
    ApplySigns(mesh, size, origin, step, values);
}

// The field must already have its dimensions, origin, step and band set, and its values sized to
// match, since only the values are written.
void Voxelize(const SourceMesh& mesh, SdfField& field, std::span<uint32_t> smoothNormals) {
    Fill(mesh, field.Dims, field.OriginLocal, field.VoxelSize, field.BandClamp, field.Values, smoothNormals);
}

}  // namespace MeshVoxelizer
