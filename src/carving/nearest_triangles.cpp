#include "carving/nearest_triangles.h"

#include "carving/mesh_distance.h"
#include "carving/oct_normal.h"
#include "carving/triangle_tiles.h"

#include <algorithm>
#include <limits>

// The nearest triangle of each voxel is the first in triangle order among those at the least squared
// distance below band². Voxels are visited in blocks of 4 × 4 × 4; a block keeps only the triangles of
// its tile that can still be nearest somewhere in it, sorted by their least possible distance, and each
// voxel stops as soon as no remaining triangle can beat its best. A tile first keeps the triangles that
// can be nearest anywhere in it, and its blocks choose among those. Each voxel starts from the exact
// distance to the nearest triangle of the voxel before it, so that the bounds bite at once, and skips a
// triangle whose box, or whose disc around it in its plane, lies beyond its best. The bounds carry a
// margin far above the rounding of the distance arithmetic, so the pruning never changes which triangle
// wins.
namespace {

constexpr int BlockSize = 4;
constexpr float Slack = 1.0001f;      ///< Relative margin on squared lower bounds.
constexpr float SlackFloor = 1e-14f;  ///< Absolute margin on squared lower bounds, m².
constexpr float PlaneSlack = 1e-6f;   ///< Metres of margin on the plane bound, far above its rounding.

struct Triangle {
    Vec3 a, b, c, lo, hi;
    Vec3 normal;   ///< Unit, or zero for a triangle without area.
    Vec3 centre;   ///< Of the vertices.
    float radius;  ///< From the centre to the farthest vertex, grown by a margin.
};

/// A triangle that may be nearest somewhere in a block, with what the voxels test it by.
struct Candidate {
    float bound;
    int triangle;
    Vec3 lo, hi, normal, centre;
    float radius;
};

/// max(v, 0), exactly, without a branch: the compiler keeps comparisons of floats as jumps, which the
/// voxel loop cannot afford to mispredict.
inline float Positive(float v) { return 0.5f * (std::fabs(v) + v); }
/// How far `v` lies outside [lo, hi] (lo ≤ hi): at most one of the two parts is not zero.
inline float Outside(float v, float lo, float hi) { return Positive(lo - v) + Positive(v - hi); }
inline float Larger(float a, float b) { return a > b ? a : b; }

float BoxGapSquared(const Vec3& lo1, const Vec3& hi1, const Vec3& lo2, const Vec3& hi2) {
    float sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float gap = Positive(lo2[axis] - hi1[axis]) + Positive(lo1[axis] - hi2[axis]);
        sum += gap * gap;
    }
    return sum;
}

float FarthestSquared(const Vec3& p, const Vec3& lo, const Vec3& hi) {
    float sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = Larger(std::fabs(p[axis] - lo[axis]), std::fabs(p[axis] - hi[axis]));
        sum += reach * reach;
    }
    return sum;
}

bool Beyond(float bound, float best) { return bound > best * Slack + SlackFloor; }

/// A lower bound of the squared distance from `p` to the candidate's triangle: to the disc in its plane
/// that holds it. Each part is shrunk by a margin far above its rounding.
float DiscGapSquared(const Vec3& p, const Candidate& candidate) {
    const Vec3 cp = p - candidate.centre;
    const float height = candidate.normal.x * cp.x + candidate.normal.y * cp.y + candidate.normal.z * cp.z;
    const float across = std::sqrt(Positive(cp.x * cp.x + cp.y * cp.y + cp.z * cp.z - height * height));
    const float up = Positive(std::fabs(height) - PlaneSlack), out = Positive(across - candidate.radius);
    return up * up + out * out;
}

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
        _useNormals = !normals.empty() && mesh.normals.size() == mesh.positions.size();
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                       &c = mesh.positions[mesh.indices[t + 2]];
            const Vec3 n = Carve::Cross(b - a, c - a);
            const float length = Carve::Length(n);
            const Vec3 centre = (a + b + c) / 3.0f;
            const float radius =
                std::sqrt(std::max(std::max(Carve::LengthSquared(a - centre), Carve::LengthSquared(b - centre)),
                                   Carve::LengthSquared(c - centre)));
            _triangles.push_back({a, b, c, Carve::Min(Carve::Min(a, b), c), Carve::Max(Carve::Max(a, b), c),
                                  length > 1e-12f ? n / length : Vec3(0.0f), centre, radius * 1.0001f + PlaneSlack});
        }
    }

    void Run() {
        const IVec3 tiles = _tiles.Tiles();
        for (int tz = 0; tz < tiles.z; ++tz)
            for (int ty = 0; ty < tiles.y; ++ty)
                for (int tx = 0; tx < tiles.x; ++tx) {
                    const IVec3 tileMin = IVec3(tx, ty, tz) * TriangleTiles::TileSize;
                    // The tile's own candidates hold every block's: a block is nearer to each triangle and
                    // its threshold no larger.
                    Gather(_tiles.Tile(tx, ty, tz), tileMin, Carve::Min(tileMin + TriangleTiles::TileSize, _size));
                    _tileList.clear();
                    for (const Candidate& candidate : _candidates) _tileList.push_back(candidate.triangle);
                    for (int b = 0; b < 8; ++b) {
                        const IVec3 lo = tileMin + IVec3(b & 1, (b >> 1) & 1, b >> 2) * BlockSize;
                        const IVec3 hi = Carve::Min(lo + BlockSize, _size);
                        if (lo.x < hi.x && lo.y < hi.y && lo.z < hi.z) Block(_tileList, lo, hi);
                    }
                }
    }

private:
    Vec3 Centre(int x, int y, int z) const {
        return Vec3(_origin.x + float(x) * _step, _origin.y + float(y) * _step, _origin.z + float(z) * _step);
    }

    void Block(std::span<const int> list, const IVec3& lo, const IVec3& hi) {
        Gather(list, lo, hi);
        std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& l, const Candidate& r) {
            return l.bound < r.bound || (l.bound == r.bound && l.triangle < r.triangle);
        });
        AxisGaps(lo, hi);
        _seed = -1;
        const size_t n = _candidates.size();
        for (int z = lo.z; z < hi.z; ++z)
            for (int y = lo.y; y < hi.y; ++y)
                for (int x = lo.x; x < hi.x; ++x)
                    Voxel(x, y, z, &_gaps[size_t(x - lo.x) * n], &_gaps[size_t(BlockSize + y - lo.y) * n],
                          &_gaps[size_t(2 * BlockSize + z - lo.z) * n]);
    }

    /// The triangles of `list`, in its order, that can be nearest to some voxel of [lo, hi).
    void Gather(std::span<const int> list, const IVec3& lo, const IVec3& hi) {
        const Vec3 boxLo = Centre(lo.x, lo.y, lo.z), boxHi = Centre(hi.x - 1, hi.y - 1, hi.z - 1);
        float threshold = _band * _band;
        _candidates.clear();
        for (int t : list) {
            const Triangle& tri = _triangles[t];
            const float bound = BoxGapSquared(boxLo, boxHi, tri.lo, tri.hi);
            if (Beyond(bound, threshold)) continue;
            const float reach =
                std::min(std::min(FarthestSquared(tri.a, boxLo, boxHi), FarthestSquared(tri.b, boxLo, boxHi)),
                         FarthestSquared(tri.c, boxLo, boxHi));
            threshold = std::min(threshold, reach);
            _candidates.push_back({bound, t, tri.lo, tri.hi, tri.normal, tri.centre, tri.radius});
        }
        std::erase_if(_candidates, [&](const Candidate& c) { return Beyond(c.bound, threshold); });
    }

    /// The squared gap of every candidate's box along each axis at each voxel coordinate of the block,
    /// so that a voxel's gap to a box is three sums.
    void AxisGaps(const IVec3& lo, const IVec3& hi) {
        const size_t n = _candidates.size();
        _gaps.resize(3 * BlockSize * n);
        for (int axis = 0; axis < 3; ++axis)
            for (int k = 0; k < hi[axis] - lo[axis]; ++k) {
                const float at = _origin[axis] + float(lo[axis] + k) * _step;
                float* gaps = &_gaps[size_t(axis * BlockSize + k) * n];
                for (size_t c = 0; c < n; ++c) {
                    const float gap = Outside(at, _candidates[c].lo[axis], _candidates[c].hi[axis]);
                    gaps[c] = gap * gap;
                }
            }
    }

    void Voxel(int x, int y, int z, const float* gx, const float* gy, const float* gz) {
        const Vec3 p = Centre(x, y, z);
        float best = _band * _band;
        int winner = -1;
        Vec3 closest{0.0f};
        if (_seed >= 0) {
            const Triangle& tri = _triangles[_seed];
            Vec3 q;
            const float d2 = MeshDistance::TriangleDistance(p, tri.a, tri.b, tri.c, q);
            if (d2 < best) best = d2, winner = _seed, closest = q;
        }
        for (size_t i = 0; i < _candidates.size(); ++i) {
            const Candidate& candidate = _candidates[i];
            if (Beyond(candidate.bound, best)) break;
            if (Beyond(gx[i] + gy[i] + gz[i], best)) continue;
            if (Beyond(DiscGapSquared(p, candidate), best)) continue;
            const Triangle& tri = _triangles[candidate.triangle];
            Vec3 q;
            const float d2 = MeshDistance::TriangleDistance(p, tri.a, tri.b, tri.c, q);
            if (d2 < best || (d2 == best && winner >= 0 && candidate.triangle < winner)) {
                best = d2;
                winner = candidate.triangle;
                closest = q;
            }
        }
        _seed = winner;
        const int index = x + _size.x * (y + _size.y * z);
        _values[index] = std::sqrt(best);
        if (_useNormals) _normals[index] = winner < 0 ? OctNormal::None : Packed(winner, closest);
    }

    uint32_t Packed(int triangle, const Vec3& q) const {
        using Carve::Dot;
        const size_t t = size_t(triangle) * 3;
        const Triangle& tri = _triangles[triangle];
        const Vec3 e = tri.b - tri.a, f = tri.c - tri.a, w = q - tri.a;
        const float dee = Dot(e, e), dff = Dot(f, f), def = Dot(e, f);
        const float den = dee * dff - def * def;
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
    std::vector<float> _gaps;
    std::vector<int> _tileList;
    int _seed = -1;  ///< The nearest triangle of the voxel before, within the block; -1 for none.
};

}  // namespace

void NearestTriangles::Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
                            std::span<float> values, std::span<uint32_t> smoothNormals) {
    DistancePass(mesh, size, origin, step, band, values, smoothNormals).Run();
}
