/*
 * Builds meshes from simple solids, as one pool of vertices with a separate index list for each
 * paint. Shapes are given in local space; Make puts their corners through the current transform
 * and tint, Push stores them, and Index adds triangles wound to face outwards. Transform, tint and
 * texture scale must therefore be set before a shape is added, as later changes leave stored
 * vertices alone. Box, Tube, Cone and Decal are put together from Quad, Polygon and Triangle, and
 * Smooth is a last pass over vertices already stored.
 */
#include "mesh_builder.h"

#include <algorithm>
#include <map>
#include <tuple>

size_t MeshBuilder::TriangleCount() const {
    size_t count = 0;
    for (const auto& list : _triangles) count += list.size() / 3;
    return count;
}

Vertex MeshBuilder::Make(const Vec3& local, const Vec3& localNormal) const {
    Vertex vertex;
    vertex.position = Vec3(_transform * Vec4(local, 1));
    // The inverse transpose keeps normals square to their surface under uneven scaling, so the
    // transform must be invertible. Normals may come in at any length but zero.
    vertex.normal = glm::normalize(Mat3(glm::transpose(glm::inverse(Mat3(_transform)))) * localNormal);
    vertex.uv = Uv(vertex.position, vertex.normal);
    vertex.color = _tint;
    return vertex;
}

// Planar by the dominant axis of the facing: walls run their grain along the horizontal, floors along x.
Vec2 MeshBuilder::Uv(const Vec3& world, const Vec3& normal) const {
    // Coordinates come from the transformed position, so the pattern runs on unbroken across
    // neighbouring shapes in one plane. On a tie y wins, then x: a bevel halfway between top and
    // side is mapped like a floor.
    const Vec3 a = glm::abs(normal);
    Vec2 uv;
    if (a.y >= a.x && a.y >= a.z)
        uv = {world.x, world.z};
    else if (a.x >= a.z)
        uv = {world.z, world.y};
    else
        uv = {world.x, world.y};
    return uv / _textureScale;
}

uint32_t MeshBuilder::Push(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::Index(Paint paint, uint32_t a, uint32_t b, uint32_t c, const Vec3& facing) {
    const Vec3 face =
        glm::cross(_vertices[b].position - _vertices[a].position, _vertices[c].position - _vertices[a].position);
    auto& list = _triangles[static_cast<size_t>(paint)];
    // Winding is settled here from stored positions, so callers may pass corners in either order,
    // even under a mirroring transform. The light bake tells fronts from backs by this winding.
    if (glm::dot(face, facing) >= 0)
        list.insert(list.end(), {a, b, c});
    else
        list.insert(list.end(), {a, c, b});
}

void MeshBuilder::Triangle(Paint paint, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // The three pushes may run in any order, but each returns its own vertex's index, so the
    // triangle comes out the same. The vertices must already be transformed.
    Index(paint, Push(a), Push(b), Push(c), facing);
}

void MeshBuilder::Polygon(Paint paint, std::span<const Vec3> points, const Vec3& normal) {
    const Vec3 facing = glm::normalize(Mat3(glm::transpose(glm::inverse(Mat3(_transform)))) * normal);
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Vec3& p : points) Push(Make(p, normal));
    // A fan from the first point, so the points must go round a convex outline in order; fewer
    // than three give no triangle.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) Index(paint, first, first + i, first + i + 1, facing);
}

void MeshBuilder::Quad(Paint paint, const Vec3& corner, const Vec3& u, const Vec3& v, float cell) {
    const Vec3 normal = glm::normalize(glm::cross(u, v));
    const Vec3 facing = glm::normalize(Mat3(glm::transpose(glm::inverse(Mat3(_transform)))) * normal);
    // `cell` is the largest spacing between vertices, in local units: a side of 1 with a cell of
    // 0.4 gets 3 columns. Baked light is stored per vertex, so smaller cells let shading change
    // more finely.
    const int columns = std::max(1, static_cast<int>(std::ceil(glm::length(u) / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(glm::length(v) / cell)));
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            Push(Make(corner + u * (static_cast<float>(c) / static_cast<float>(columns)) +
                          v * (static_cast<float>(r) / static_cast<float>(rows)),
                      normal));
    const auto at = [&](int c, int r) { return first + static_cast<uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Index(paint, at(c, r), at(c + 1, r), at(c + 1, r + 1), facing);
            Index(paint, at(c, r), at(c + 1, r + 1), at(c, r + 1), facing);
        }
}

void MeshBuilder::Decal(Paint paint, const Vec3& corner, const Vec3& u, const Vec3& v, const Vec2& uvLow,
                        const Vec2& uvHigh, float cell) {
    const size_t first = _vertices.size();
    // Swapping `u` and `v` turns the face towards a viewer who sees `u` run right and `v` run
    // down, as an image is laid out.
    Quad(paint, corner, v, u, cell);
    const Vec3 origin = Vec3(_transform * Vec4(corner, 1)), du = Mat3(_transform) * u, dv = Mat3(_transform) * v;
    for (size_t i = first; i < _vertices.size(); ++i) {
        const Vec3 d = _vertices[i].position - origin;
        // How far the vertex lies along each side, 0 to 1, replacing the planar mapping from Make.
        // The two sides must be square to each other after the transform, or the projections mix.
        const Vec2 along(glm::dot(d, du) / glm::dot(du, du), glm::dot(d, dv) / glm::dot(dv, dv));
        _vertices[i].uv = uvLow + (uvHigh - uvLow) * along;
    }
}

// One face for each of the 26 directions around a cube: six cut sides, twelve slanted edges, eight
// corners. A side spans the inner square; an edge joins two sides; a corner closes three edges.
void MeshBuilder::Box(Paint paint, const Vec3& center, const Vec3& size, float bevel, float cell) {
    const Vec3 outer = size * 0.5f;
    const Vec3 inner = glm::max(outer - Vec3(bevel), Vec3(0));
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            Vec3 corner(0), u(0), v(0);
            corner[axis] = sign * outer[axis];
            corner[a] = -inner[a], corner[b] = -inner[b];
            u[a] = 2 * inner[a], v[b] = 2 * inner[b];
            // Quad faces along the cross product of its sides, so swapping them turns the negative
            // side outwards.
            if (sign < 0) std::swap(u, v);
            Quad(paint, center + corner, u, v, cell);
        }
    if (bevel <= 0) return;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                const IVec3 d(x, y, z);
                const int axes = std::abs(x) + std::abs(y) + std::abs(z);
                if (axes < 2) continue;
                std::vector<Vec3> points;
                for (int pulled = 0; pulled < 3; ++pulled) {
                    if (d[pulled] == 0) continue;
                    // Each point lies on the outer plane of one axis and the inner planes of the
                    // others. For d = (1, 1, 0) that gives x outer with y inner, then y outer with
                    // x inner, each at both ends of z: four points. A corner gives three.
                    for (int free = 0; free < (axes == 2 ? 2 : 1); ++free) {
                        Vec3 p;
                        for (int k = 0; k < 3; ++k) {
                            const float s = d[k] != 0 ? static_cast<float>(d[k]) : (free ? 1.0f : -1.0f);
                            p[k] = s * (k == pulled ? outer[k] : inner[k]);
                        }
                        points.push_back(center + p);
                    }
                }
                const Vec3 normal = glm::normalize(Vec3(d));
                Vec3 middle(0);
                for (const Vec3& p : points) middle += p;
                middle /= static_cast<float>(points.size());
                const Vec3 t = glm::normalize(points[0] - middle), s = glm::cross(normal, t);
                // An edge's points are made in zigzag order, which Polygon's fan would fold over
                // itself; sorting by angle about the middle puts them round the outline.
                std::sort(points.begin(), points.end(), [&](const Vec3& p, const Vec3& q) {
                    return std::atan2(glm::dot(p - middle, s), glm::dot(p - middle, t)) <
                           std::atan2(glm::dot(q - middle, s), glm::dot(q - middle, t));
                });
                Polygon(paint, points, normal);
            }
}

void MeshBuilder::Tube(Paint paint, const Vec3& from, const Vec3& to, float radius, int sides) {
    const Vec3 axis = glm::normalize(to - from);
    // A nearly vertical axis is crossed with another direction, as its product with up would
    // shrink to nothing.
    const Vec3 side = glm::normalize(glm::cross(axis, std::fabs(axis.y) > 0.9f ? Math::Right : Math::Up));
    const Vec3 other = glm::cross(axis, side);
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(sides);
        ring.push_back((side * std::cos(angle) + other * std::sin(angle)) * radius);
    }
    for (int i = 0; i < sides; ++i) {
        const Vec3& p = ring[static_cast<size_t>(i)];
        const Vec3& q = ring[static_cast<size_t>((i + 1) % sides)];
        const auto first = static_cast<uint32_t>(_vertices.size());
        // Facets share no vertices, yet each corner's normal points straight out from the axis, so
        // neighbours agree and the side shades round.
        Push(Make(from + p, p)), Push(Make(from + q, q)), Push(Make(to + q, q)), Push(Make(to + p, p));
        const Vec3 out = glm::normalize(Mat3(_transform) * (p + q));
        Index(paint, first, first + 1, first + 2, out);
        Index(paint, first, first + 2, first + 3, out);
    }
    std::vector<Vec3> end;
    for (const Vec3& p : ring) end.push_back(to + p);
    Polygon(paint, end, axis);
    // The same ring, moved to the other end; Index turns its winding to suit the opposite normal.
    for (Vec3& p : end) p += from - to;
    Polygon(paint, end, -axis);
}

void MeshBuilder::Cone(Paint paint, const Vec3& base, float radius, float height, int sides) {
    const Vec3 apex = base + Vec3(0, height, 0);
    // How far the side's normals tip upwards: radius 1 and height 2 give 0.5 up for each 1
    // outwards. The apex is stored once per side, since no single normal suits them all.
    const float slope = radius / height;
    std::vector<Vec3> rim;
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(sides);
        const float b = 2 * Math::Pi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 p(std::cos(a), 0, std::sin(a)), q(std::cos(b), 0, std::sin(b));
        const Vec3 n = glm::normalize(p + q + Vec3(0, 2 * slope, 0));
        Triangle(paint, Make(base + p * radius, glm::normalize(p + Vec3(0, slope, 0))), Make(apex, n),
                 Make(base + q * radius, glm::normalize(q + Vec3(0, slope, 0))));
        rim.push_back(base + p * radius);
    }
    Polygon(paint, rim, -Math::Up);
}

void MeshBuilder::Smooth(size_t first) {
    std::map<std::tuple<int, int, int>, Vec3> sums;
    // Positions are matched to the nearest millimetre, so separate vertices at one point share a
    // sum: 0.9996 and 1.0004 both become 1000.
    const auto key = [](const Vec3& p) {
        return std::make_tuple(static_cast<int>(std::lround(p.x * 1000)), static_cast<int>(std::lround(p.y * 1000)),
                               static_cast<int>(std::lround(p.z * 1000)));
    };
    for (const auto& list : _triangles)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            if (list[i] < first) continue;
            const Vec3& a = _vertices[list[i]].position;
            // Left unnormalised, so larger triangles weigh more in the shared normal.
            const Vec3 face = glm::cross(_vertices[list[i + 1]].position - a, _vertices[list[i + 2]].position - a);
            for (size_t k = 0; k < 3; ++k) sums[key(_vertices[list[i + k]].position)] += face;
        }
    for (size_t i = first; i < _vertices.size(); ++i) {
        const Vec3 sum = sums[key(_vertices[i].position)];
        // Vertices whose faces cancel out, or that belong to no counted triangle, keep their
        // normal. Any crease within the range is smoothed away, so flat-sided shapes belong before
        // `first`.
        if (glm::dot(sum, sum) > 0) _vertices[i].normal = glm::normalize(sum);
    }
}
