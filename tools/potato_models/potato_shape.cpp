/*
 * Draws a potato's proportions and lumps from a seeded generator and turns them into a triangle
 * mesh. A variant is an ellipsoid whose radius is scaled by its lumps, so it has one surface point
 * in each direction from the centre. The mesh starts as a subdivided unit sphere whose points
 * serve as those directions. Once they are moved to the surface, the winding is settled first and
 * the normals are summed from it afterwards.
 */
#include "potato_shape.h"

#include <map>
#include <utility>

namespace {

Vec3 Unit(const Vec3& v) { return v / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

struct Sphere {
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;

    // Two triangles that share an edge name its ends in opposite order; sorting the pair gives
    // both the same key, and so the same vertex. Separate vertices would split the smooth normals
    // along the edge.
    uint32_t Midpoint(uint32_t a, uint32_t b) {
        const auto key = std::minmax(a, b);
        if (const auto found = midpoints.find(key); found != midpoints.end()) return found->second;
        points.push_back(Unit(points[a] + points[b]));
        return midpoints[key] = uint32_t(points.size() - 1);
    }
};

Sphere Icosahedron() {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    Sphere s;
    for (const Vec3& p :
         {Vec3(-1, t, 0), Vec3(1, t, 0), Vec3(-1, -t, 0), Vec3(1, -t, 0), Vec3(0, -1, t), Vec3(0, 1, t),
          Vec3(0, -1, -t), Vec3(0, 1, -t), Vec3(t, 0, -1), Vec3(t, 0, 1), Vec3(-t, 0, -1), Vec3(-t, 0, 1)})
        s.points.push_back(Unit(p));
    s.indices = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4,  11, 10, 2,  10, 7, 6, 7, 1, 8,
                 3, 9,  4, 3, 4, 2, 3, 2, 6, 3, 6, 8,  3, 8,  9,  4, 9, 5, 2, 4,  11, 6,  2,  10, 8,  6, 7, 9, 8, 1};
    return s;
}

// Splits each triangle into three corner triangles and a middle one, all wound like the original.
// Existing points keep their indices; one pass takes 20 triangles and 12 points to 80 and 42.
void Subdivide(Sphere& s) {
    std::vector<uint32_t> next;
    for (size_t t = 0; t < s.indices.size(); t += 3) {
        const uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
        const uint32_t ab = s.Midpoint(a, b), bc = s.Midpoint(b, c), ca = s.Midpoint(c, a);
        next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    s.indices = std::move(next);
}

}  // namespace

PotatoShape PotatoShape::Variant(int variant) {
    ShapeRandom random(uint32_t(variant) + 1);
    PotatoShape shape;
    // Each vector is drawn z first, then y, then x, the order the committed models were made in. Arguments
    // of one call are evaluated in no set order (x86_64 builds take them last first, arm64 builds first
    // first), so every draw is a statement of its own and the shapes are the same on every processor.
    const float depth = random.Range(0.93f, 1.07f), height = random.Range(0.93f, 1.07f);
    const float width = random.Range(0.94f, 1.06f);
    shape.halfExtents = Vec3(0.05f * width, 0.035f * height, 0.03f * depth);
    // Variants 0 to 3 get 5, 6, 7 and 5 lumps.
    const int lumps = 5 + variant % 3;
    for (int i = 0; i < lumps; ++i) {
        const float z = random.Range(-1, 1), y = random.Range(-1, 1), x = random.Range(-1, 1);
        // The small offset keeps three zero draws from giving a zero vector, which Unit cannot
        // normalize.
        const Vec3 direction = Unit(Vec3(x, y, z) + 1e-3f);
        // A braced list is evaluated left to right, unlike call arguments, so the height is drawn
        // before the width. A negative height makes a dent.
        shape.lumps.push_back({direction, random.Range(-0.06f, 0.08f), random.Range(0.25f, 0.6f)});
    }
    return shape;
}

float PotatoShape::Radius(const Vec3& d) const {
    const Vec3 e = d / halfExtents;
    float scale = 1 / std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    for (const Lump& lump : lumps) {
        // The gap is 0 at the lump's centre and 2 on the opposite side. With height 0.08 and width
        // 0.25, the radius grows by 8% at the centre and by about 2.9% where the gap is 0.0625,
        // some 20 degrees away.
        const float gap = 1 - (d.x * lump.direction.x + d.y * lump.direction.y + d.z * lump.direction.z);
        scale *= 1 + lump.height * std::exp(-gap / (lump.width * lump.width));
    }
    return scale;
}

PotatoGeometry BuildPotato(const PotatoShape& shape, int levels) {
    Sphere sphere = Icosahedron();
    for (int i = 0; i < levels; ++i) Subdivide(sphere);
    PotatoGeometry g;
    for (const Vec3& d : sphere.points) g.positions.push_back(shape.Surface(d));
    g.indices = sphere.indices;
    for (size_t t = 0; t < g.indices.size(); t += 3) {
        const Vec3 &a = g.positions[g.indices[t]], &b = g.positions[g.indices[t + 1]],
                   &c = g.positions[g.indices[t + 2]];
        // The sum of the corners points outward from the centre, so a negative product means the
        // face looks inward, and swapping two indices turns it round. The normals below depend on
        // this.
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0) std::swap(g.indices[t + 1], g.indices[t + 2]);
    }
    g.normals.assign(g.positions.size(), Vec3(0.0f));
    for (size_t t = 0; t < g.indices.size(); t += 3) {
        const Vec3 &a = g.positions[g.indices[t]], &b = g.positions[g.indices[t + 1]],
                   &c = g.positions[g.indices[t + 2]];
        const Vec3 face = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area, so adding it without
        // normalizing gives larger faces more weight.
        for (int k = 0; k < 3; ++k) g.normals[g.indices[t + k]] += face;
    }
    for (Vec3& n : g.normals) n = Unit(n);
    return g;
}
