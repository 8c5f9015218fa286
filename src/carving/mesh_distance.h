// Point-to-triangle distances and the row ray crossings that the voxelizer is built on.
#pragma once

#include "carving/carve_math.h"

#include <cstdint>
#include <span>

namespace MeshDistance {

/// Squared distance from `p` to triangle (a, b, c) and the closest point, by the triangle's Voronoi
/// regions: vertices, edges, then the interior.
inline float TriangleDistance(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c, Vec3& closest) {
    using Carve::Dot;
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        closest = a;
    } else {
        const Vec3 bp = p - b;
        const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
        const Vec3 cp = p - c;
        const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
        const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
        if (d3 >= 0 && d4 <= d3) {
            closest = b;
        } else if (vc <= 0 && d1 >= 0 && d3 <= 0) {
            closest = a + ab * (d1 / (d1 - d3));
        } else if (d6 >= 0 && d5 <= d6) {
            closest = c;
        } else if (vb <= 0 && d2 >= 0 && d6 <= 0) {
            closest = a + ac * (d2 / (d2 - d6));
        } else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
            closest = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        } else {
            const float denom = 1.0f / (va + vb + vc);
            closest = a + ab * (vb * denom) + ac * (vc * denom);
        }
    }
    const Vec3 d = p - closest;
    return Dot(d, d);
}

/// The x positions, sorted ascending, where the ray along +x at (y, z) crosses triangles of `indices`
/// (in triangle order, at most `hits.size()` of them); a ray exactly on an edge records nothing.
int CollectRowHits(float y, float z, std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                   float minimumArea, std::span<float> hits);
/// The same over the triangles numbered in `triangles`.
int CollectRowHits(float y, float z, std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                   std::span<const int> triangles, float minimumArea, std::span<float> hits);

/// The hit of one triangle, if the ray at (y, z) crosses it with at least `minimumArea`.
inline bool RowHit(float y, float z, const Vec3& a, const Vec3& b, const Vec3& c, float minimumArea, float& x) {
    const float wC = (a.y - y) * (b.z - z) - (a.z - z) * (b.y - y);
    const float wB = (a.z - z) * (c.y - y) - (a.y - y) * (c.z - z);
    const float wA = (b.y - y) * (c.z - z) - (b.z - z) * (c.y - y);
    if (!((wA > 0 && wB > 0 && wC > 0) || (wA < 0 && wB < 0 && wC < 0))) return false;
    const float area = wA + wB + wC;
    if (!(std::fabs(area) >= minimumArea)) return false;
    x = (wA * a.x + wB * b.x + wC * c.x) / area;
    return true;
}

/// Insertion sort, ascending.
void SortHits(std::span<float> hits);

}  // namespace MeshDistance
