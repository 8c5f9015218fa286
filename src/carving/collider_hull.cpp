#include "carving/collider_hull.h"

#include "carving/carve_math.h"

#include <cfloat>
#include <set>
#include <utility>

using Carve::Cross;
using Carve::Dot;

namespace {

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

class HullBuilder {
public:
    HullBuilder(std::span<const Vec3> points, const Vec3& inside) : _points(points), _inside(inside) {}

    void AddFace(int i, int j, int k) {
        Vec3 n = Cross(_points[j] - _points[i], _points[k] - _points[i]);
        const float length = Carve::Length(n);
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
        for (int f = int(_faces.size()) - 1; f >= 0; --f) {
            const Face face = _faces[f];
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

bool TryBuild(std::span<const Vec3> vertices, int directionCount, HullMesh& destination) {
    if (vertices.size() < 4) return false;
    const int n = std::max(16, directionCount);
    std::vector<Vec3> points;
    for (int i = 0; i < n; ++i) {
        const float h = 1 - (float(i) + 0.5f) * 2 / float(n);
        const float r = std::sqrt(std::max(0.0f, 1 - h * h));
        const float theta = float(i) * 2.399963f;
        const Vec3 dir(r * std::cos(theta), r * std::sin(theta), h);
        float value;
        const Vec3 support = vertices[Furthest(
            vertices, [&](const Vec3& v) { return Dot(dir, v); }, value)];
        bool known = false;
        for (const Vec3& p : points) known = known || Carve::LengthSquared(p - support) <= 1e-10f;
        if (!known) points.push_back(support);
    }
    return TryBuildFaces(points, destination);
}

bool TryBuildFaces(std::span<const Vec3> points, HullMesh& destination) {
    if (points.size() <= 4) return false;
    int a = 0;
    for (int i = 1; i < int(points.size()); ++i)
        if (points[i].x < points[a].x) a = i;
    const Vec3 pa = points[a];
    float value;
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
