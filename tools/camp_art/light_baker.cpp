#include "light_baker.h"

#include <algorithm>
#include <thread>

struct Occluders::Tree {
    using Sides = Occluders::Sides;
    struct Triangle {
        Vec3 a, ab, ac;
    };
    struct Node {
        Vec3 lo, hi;
        uint32_t first = 0, count = 0, left = 0;  ///< A leaf when count > 0; else children left, left + 1.
    };
    std::vector<Triangle> triangles;
    std::vector<Node> nodes;

    void Build(uint32_t node, uint32_t first, uint32_t count) {
        Vec3 lo(1e9f), hi(-1e9f);
        for (uint32_t i = first; i < first + count; ++i) {
            const Triangle& t = triangles[i];
            for (const Vec3& p : {t.a, t.a + t.ab, t.a + t.ac}) lo = glm::min(lo, p), hi = glm::max(hi, p);
        }
        nodes[node].lo = lo, nodes[node].hi = hi;
        if (count <= 4) {
            nodes[node].first = first, nodes[node].count = count;
            return;
        }
        const Vec3 extent = hi - lo;
        const int axis = extent.x > extent.y && extent.x > extent.z ? 0 : (extent.y > extent.z ? 1 : 2);
        const auto centre = [axis](const Triangle& t) { return t.a[axis] + (t.ab[axis] + t.ac[axis]) / 3; };
        const auto begin = triangles.begin() + first, middle = begin + count / 2;
        std::nth_element(begin, middle, begin + count,
                         [&](const Triangle& p, const Triangle& q) { return centre(p) < centre(q); });
        const auto left = static_cast<uint32_t>(nodes.size());
        nodes[node].left = left;
        nodes.resize(nodes.size() + 2);
        Build(left, first, count / 2);
        Build(left + 1, first + count / 2, count - count / 2);
    }

    static bool Box(const Node& node, const Vec3& origin, const Vec3& inverse, float reach) {
        const Vec3 t0 = (node.lo - origin) * inverse, t1 = (node.hi - origin) * inverse;
        const Vec3 near = glm::min(t0, t1), far = glm::max(t0, t1);
        const float enter = std::max({near.x, near.y, near.z, 0.0f});
        const float leave = std::min({far.x, far.y, far.z, reach});
        return enter <= leave;
    }

    /// `det` is positive where the ray meets the front of the triangle, whose corners wind so that ab × ac
    /// points out of it.
    static bool Meets(const Triangle& t, const Vec3& origin, const Vec3& direction, float reach, Sides sides) {
        const Vec3 p = glm::cross(direction, t.ac);
        const float det = glm::dot(t.ab, p);
        if (std::fabs(det) < 1e-9f || (sides == Sides::Front && det < 0) || (sides == Sides::Back && det > 0))
            return false;
        const Vec3 s = origin - t.a;
        const float u = glm::dot(s, p) / det;
        if (u < 0 || u > 1) return false;
        const Vec3 q = glm::cross(s, t.ab);
        const float v = glm::dot(direction, q) / det;
        if (v < 0 || u + v > 1) return false;
        const float distance = glm::dot(t.ac, q) / det;
        return distance > 0 && distance < reach;
    }
};

Occluders::Occluders(const std::vector<const MeshBuilder*>& meshes) : _tree(std::make_unique<Tree>()) {
    for (const MeshBuilder* mesh : meshes)
        for (int paint = 0; paint < static_cast<int>(Paint::Count); ++paint) {
            const auto& list = mesh->Triangles(static_cast<Paint>(paint));
            const auto& v = mesh->Vertices();
            for (size_t i = 0; i + 2 < list.size(); i += 3) {
                const Vec3 a = v[list[i]].position;
                _tree->triangles.push_back({a, v[list[i + 1]].position - a, v[list[i + 2]].position - a});
            }
        }
    _tree->nodes.resize(1);
    if (!_tree->triangles.empty()) _tree->Build(0, 0, static_cast<uint32_t>(_tree->triangles.size()));
}

Occluders::~Occluders() = default;

bool Occluders::Hits(const Vec3& origin, const Vec3& direction, float reach, Sides sides) const {
    if (_tree->triangles.empty()) return false;
    Vec3 inverse;
    for (int k = 0; k < 3; ++k)
        inverse[k] = 1.0f / (std::fabs(direction[k]) < 1e-9f ? std::copysign(1e-9f, direction[k]) : direction[k]);
    uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Tree::Node& node = _tree->nodes[stack[--top]];
        if (!Tree::Box(node, origin, inverse, reach)) continue;
        if (node.count > 0) {
            for (uint32_t i = node.first; i < node.first + node.count; ++i)
                if (Tree::Meets(_tree->triangles[i], origin, direction, reach, sides)) return true;
        } else if (top < 62) {
            stack[top++] = node.left, stack[top++] = node.left + 1;
        }
    }
    return false;
}

namespace {
/// Directions over the hemisphere around +z, denser near the pole (cosine weighted), in a spiral.
std::vector<Vec3> Hemisphere(int count) {
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        const float angle = static_cast<float>(i) * 2.39996323f;
        directions.push_back({r * std::cos(angle), r * std::sin(angle), std::sqrt(std::max(0.0f, 1 - r * r))});
    }
    return directions;
}

/// The directions of the spiral turned onto a vertex's hemisphere, each vertex by its own angle.
std::vector<Vec3> Directions(const Vertex& vertex, const std::vector<Vec3>& spiral, size_t index) {
    const Vec3 n = vertex.normal;
    const Vec3 t = glm::normalize(glm::cross(n, std::fabs(n.y) > 0.9f ? Math::Right : Math::Up)), b = glm::cross(n, t);
    const float turn = static_cast<float>(index % 7) * 0.9f;
    const float c = std::cos(turn), s = std::sin(turn);
    std::vector<Vec3> directions;
    for (const Vec3& d : spiral) directions.push_back(t * (d.x * c - d.y * s) + b * (d.x * s + d.y * c) + n * d.z);
    return directions;
}

/// A face that runs on into the wall it meets, as a wall's end does at a corner, has its last vertices inside
/// that wall: a third or more of the rays from there leave the wall through the back of a face within a
/// hand's width, where those from a face in the open meet almost none. Such a vertex is shaded by what its
/// rays meet from the front, as the face beside it is, instead of baking black and darkening the corner.
Occluders::Sides SidesThatShade(const Vec3& origin, const Occluders& occluders, const std::vector<Vec3>& directions) {
    size_t leaving = 0;
    for (const Vec3& direction : directions) leaving += occluders.Hits(origin, direction, 0.2f, Occluders::Sides::Back);
    return leaving * 3 > directions.size() ? Occluders::Sides::Front : Occluders::Sides::Both;
}

float Occlusion(const Vec3& origin, const Occluders& occluders, const BakeSettings& settings,
                const std::vector<Vec3>& directions, Occluders::Sides sides) {
    int open = 0;
    for (const Vec3& direction : directions)
        if (!occluders.Hits(origin, direction, settings.reach, sides)) ++open;
    return static_cast<float>(open) / static_cast<float>(directions.size());
}

Vec3 LampLight(const Vertex& vertex, const Occluders& occluders, const BakeSettings& settings, Occluders::Sides sides) {
    Vec3 light(0);
    for (const BakedLamp& lamp : settings.lamps) {
        const Vec3 toLamp = lamp.position - vertex.position;
        const float distance = glm::length(toLamp);
        if (distance >= lamp.range) continue;
        const Vec3 direction = toLamp / distance;
        const float facing = Math::Clamp01((glm::dot(direction, vertex.normal) + 0.2f) / 1.2f);
        const float fade = (1 - distance / lamp.range) * (1 - distance / lamp.range);
        if (facing <= 0) continue;
        const bool shadowed =
            occluders.Hits(vertex.position + vertex.normal * 0.01f, direction, distance - 0.15f, sides);
        light += lamp.color * (facing * fade * (shadowed ? 0.25f : 1.0f));
    }
    return light;
}

void BakeVertex(Vertex& vertex, const Occluders& occluders, const BakeSettings& settings,
                const std::vector<Vec3>& spiral, size_t index) {
    const std::vector<Vec3> directions = Directions(vertex, spiral, index);
    const Vec3 origin = vertex.position + vertex.normal * 0.01f;
    const Occluders::Sides sides = SidesThatShade(origin, occluders, directions);
    const float open = Occlusion(origin, occluders, settings, directions, sides);
    const float ao = 1 - settings.occlusionStrength * (1 - open * open);
    const float ground = 1 - settings.groundShade * (1 - Math::SmoothStep(vertex.position.y));
    const Vec3 lamps = LampLight(vertex, occluders, settings, sides);
    Vec3 lit = Vec3(settings.unlit) + lamps;
    // Bounded by its brightest channel, so that the pool keeps the lamp's hue where it is brightest.
    lit *= std::min(1.0f, settings.brightest / std::max({lit.x, lit.y, lit.z}));
    // The moon's wrapped light as the lit shader gives it: the fill makes up what it does not reach.
    const Vec3& n = vertex.normal;
    const bool moonShadow = settings.fill > 0 && occluders.Hits(origin, settings.moon, 40, sides);
    const float moonlit = moonShadow ? 0 : Math::Clamp01((glm::dot(n, settings.moon) + 0.15f) / 1.15f);
    const float pool = Math::Clamp01(std::max({lamps.x, lamps.y, lamps.z}));
    lit += Vec3(settings.fill * Math::Clamp01(1 - n.y) * (1 - moonlit) * (1 - pool));
    vertex.color *= Vec4(settings.air * lit * (ao * ground), 1);
}
}  // namespace

void BakeLight(const std::vector<MeshBuilder*>& targets, const Occluders& occluders, const BakeSettings& settings) {
    const std::vector<Vec3> spiral = Hemisphere(settings.rays);
    std::vector<Vertex*> all;
    for (MeshBuilder* mesh : targets)
        for (Vertex& vertex : mesh->Vertices()) all.push_back(&vertex);
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 6);
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (size_t i = w; i < all.size(); i += workers) BakeVertex(*all[i], occluders, settings, spiral, i);
        });
    for (std::thread& thread : threads) thread.join();
}
