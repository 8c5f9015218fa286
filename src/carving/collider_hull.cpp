/*
 * Reduces a vertex list to its extreme points along a fixed set of directions, then grows a convex
 * hull over those points one at a time. Support tables are found per vertex part and merged per
 * direction, so unchanged parts can keep their tables. The merged points seed a tetrahedron, and
 * each further point replaces the faces it can see. The output mesh is written only after the last
 * test has passed.
 */
#include "carving/collider_hull.h"

#include "carving/carve_math.h"

#include <cfloat>
#include <map>
#include <set>
#include <utility>

using Carve::Cross;
using Carve::Dot;

namespace {

// Corner indices into the builder's points, wound to agree with `normal`, which has unit length
// and points away from the inside point.
struct Face {
    int i, j, k;
    Vec3 normal;
};

/// The first index with the largest `metric`, and that value.
template <typename Metric>
int Furthest(std::span<const Vec3> points, const Metric& metric, float& value) {
    int best = 0;
    value = -FLT_MAX;
    for (int i = 0; i < int(points.size()); ++i) {
        const float m = metric(points[i]);
        if (m > value) {
            value = m;
            best = i;
        }
    }
    return best;
}

// Holds the growing hull. `inside` must lie within the first tetrahedron; the hull only grows from
// there, so the point stays valid for orienting later faces.
class HullBuilder {
public:
    HullBuilder(std::span<const Vec3> points, const Vec3& inside) : _points(points), _inside(inside) {}

    // Callers may pass the corners in either winding: a normal facing the inside point is negated
    // and two corners are swapped to match.
    void AddFace(int i, int j, int k) {
        Vec3 n = Cross(_points[j] - _points[i], _points[k] - _points[i]);
        const float length = Carve::Length(n);
        // The length is twice the triangle's area; the negated test drops slivers and NaN alike,
        // before the division.
        if (!(length > 1e-14f)) return;
        n = n / length;
        if (Dot(n, _inside - _points[i]) > 0) {
            n = -n;
            std::swap(j, k);
        }
        _faces.push_back({i, j, k, n});
    }

    void AddPoint(int p) {
        _horizon.clear();
        // Running backwards lets `erase` shift only faces already visited. The face is copied
        // because its slot is about to go.
        for (int f = int(_faces.size()) - 1; f >= 0; --f) {
            const Face face = _faces[f];
            // A point inside the hull or within HullEpsilon of its faces sees none of them, so the
            // horizon stays empty and the hull is unchanged.
            if (!(Dot(face.normal, _points[p] - _points[face.i]) > ColliderHull::HullEpsilon)) continue;
            AddHorizon(face.i, face.j);
            AddHorizon(face.j, face.k);
            AddHorizon(face.k, face.i);
            _faces.erase(_faces.begin() + f);
        }
        for (const auto& [u, v] : _horizon) AddFace(u, v, p);
    }

    const std::vector<Face>& Faces() const { return _faces; }

private:
    // Neighbouring faces run their shared edge in opposite directions, so an edge between two
    // removed faces cancels. Removing (0,1,2) and (0,2,3) cancels 2→0 against 0→2 and leaves the
    // rim 0→1→2→3→0.
    void AddHorizon(int i, int j) {
        if (!_horizon.erase({j, i})) _horizon.insert({i, j});
    }

    std::span<const Vec3> _points;
    Vec3 _inside;
    std::vector<Face> _faces;
    std::set<std::pair<int, int>> _horizon;
};

}  // namespace

namespace ColliderHull {

// Computed once per count and kept. The returned reference stays valid because a std::map does not
// move its elements.
const std::vector<Vec3>& Directions(int directionCount) {
    static std::map<int, std::vector<Vec3>> known;
    const int n = std::max(16, directionCount);
    std::vector<Vec3>& directions = known[n];
    if (!directions.empty()) return directions;
    for (int i = 0; i < n; ++i) {
        // Heights sit at the middle of n equal slices: for n = 16 they run from 0.9375 down to
        // −0.9375, so neither pole is sampled.
        const float h = 1 - (float(i) + 0.5f) * 2 / float(n);
        const float r = std::sqrt(std::max(0.0f, 1 - h * h));
        const float theta = float(i) * 2.399963f;
        directions.emplace_back(r * std::cos(theta), r * std::sin(theta), h);
    }
    return directions;
}

void FindSupports(std::span<const Vec3> vertices, int directionCount, SupportTable& table) {
    const std::vector<Vec3>& directions = Directions(directionCount);
    const size_t n = directions.size();
    // The directions side by side, so that one vertex is held against all of them in vector code; the
    // dot product keeps the order of `Carve::Dot`, so the values are those of a plain scan.
    std::vector<float> dx(n), dy(n), dz(n);
    for (size_t d = 0; d < n; ++d) dx[d] = directions[d].x, dy[d] = directions[d].y, dz[d] = directions[d].z;
    table.directionCount = int(n);
    table.value.assign(n, -FLT_MAX);
    table.index.assign(n, -1);
    float* best = table.value.data();
    int* index = table.index.data();
    for (int i = 0; i < int(vertices.size()); ++i) {
        const float x = vertices[i].x, y = vertices[i].y, z = vertices[i].z;
        for (size_t d = 0; d < n; ++d) {
            const float m = dx[d] * x + dy[d] * y + dz[d] * z;
            const int better = int(m > best[d]);
            best[d] = m > best[d] ? m : best[d];
            // Selects without a branch: with index 3 and i = 7, `better` = 1 gives 7 and 0 leaves
            // 3. The strict comparison keeps the first vertex on a tie.
            index[d] += (i - index[d]) * better;
        }
    }
}

bool TryBuildFromParts(std::span<const SupportPart> parts, int directionCount, HullMesh& destination) {
    size_t total = 0;
    for (const SupportPart& part : parts) total += part.vertices.size();
    if (total < 4) return false;
    const size_t n = Directions(directionCount).size();
    std::vector<Vec3> points;
    for (size_t d = 0; d < n; ++d) {
        // The first vertex of the joined list with the largest value, as a scan of the whole would find.
        float value = -FLT_MAX;
        const Vec3* support = nullptr;
        for (const SupportPart& part : parts) {
            if (part.vertices.empty()) continue;
            // The fallback for a direction that no table entry answers; with at least four
            // vertices in total, `support` cannot stay null.
            if (!support) support = &part.vertices[0];
            if (part.table->index[d] >= 0 && part.table->value[d] > value) {
                value = part.table->value[d];
                support = &part.vertices[size_t(part.table->index[d])];
            }
        }
        bool known = false;
        // One vertex often wins several directions, so points within 1e-5 of a kept one are
        // dropped.
        for (const Vec3& p : points) known = known || Carve::LengthSquared(p - *support) <= 1e-10f;
        if (!known) points.push_back(*support);
    }
    return TryBuildFaces(points, destination);
}

bool TryBuild(std::span<const Vec3> vertices, int directionCount, HullMesh& destination) {
    SupportTable table;
    FindSupports(vertices, directionCount, table);
    const SupportPart whole{vertices, &table};
    return TryBuildFromParts({&whole, 1}, directionCount, destination);
}

bool TryBuildFaces(std::span<const Vec3> points, HullMesh& destination) {
    if (points.size() <= 4) return false;
    int a = 0;
    for (int i = 1; i < int(points.size()); ++i)
        if (points[i].x < points[a].x) a = i;
    const Vec3 pa = points[a];
    float value;
    // The seed spreads out step by step: the point furthest from `a`, then from the line a–b, then
    // from the plane a–b–c. A distance too small at any stage means coincident, collinear or flat
    // input.
    const int b = Furthest(
        points, [&](const Vec3& p) { return Carve::LengthSquared(p - pa); }, value);
    if (value <= 1e-14f) return false;
    const Vec3 edge = points[b] - pa;
    const int c = Furthest(
        points, [&](const Vec3& p) { return Carve::LengthSquared(Cross(edge, p - pa)); }, value);
    if (value <= 1e-14f) return false;
    const Vec3 normal = Carve::NormalizedIfLonger(Cross(edge, points[c] - pa), 1e-5f);
    const int d = Furthest(
        points, [&](const Vec3& p) { return std::fabs(Dot(normal, p - pa)); }, value);
    if (value <= HullEpsilon) return false;
    HullBuilder builder(points, (pa + points[b] + points[c] + points[d]) / 4.0f);
    builder.AddFace(a, b, c);
    builder.AddFace(a, b, d);
    builder.AddFace(a, c, d);
    builder.AddFace(b, c, d);
    for (int p = 0; p < int(points.size()); ++p)
        if (p != a && p != b && p != c && p != d) builder.AddPoint(p);
    if (builder.Faces().size() <= 3) return false;
    destination.points.assign(points.begin(), points.end());
    destination.triangles.clear();
    for (const Face& face : builder.Faces())
        destination.triangles.insert(destination.triangles.end(),
                                     {uint32_t(face.i), uint32_t(face.j), uint32_t(face.k)});
    return true;
}

}  // namespace ColliderHull
