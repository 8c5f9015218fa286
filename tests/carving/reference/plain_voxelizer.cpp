/*
 * Turns a triangle mesh into a grid of signed distances and packed normals. Triangles are first
 * sorted into tiles of 8 voxels a side, widened by the band, so a voxel tests its own tile's list
 * and still meets any triangle nearer than the band. Size comes from the nearest triangle, while
 * the sign comes from counting the surface crossings before the voxel along its x row. The normal
 * is blended from the corners of that same nearest triangle.
 */
#include "carving/oct_normal.h"
#include "plain_carving.h"

namespace Plain {

namespace {

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Finds the closest point q on the triangle and returns the squared distance. The tests sort p
// into the region of a corner, an edge or the face, and their order matters, as later cases rely
// on earlier ones having failed. For a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) and p = (0.5, -1,
// 0), d1 is 0.5 and d3 is -0.5, so edge ab gives q = (0.5, 0, 0) and the result is 1.
float TriangleDistance(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c, Vec3& q) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    if (d1 <= 0 && d2 <= 0)
        q = a;
    else if (d3 >= 0 && d4 <= d3)
        q = b;
    else if (vc <= 0 && d1 >= 0 && d3 <= 0)
        q = a + ab * (d1 / (d1 - d3));
    else if (d6 >= 0 && d5 <= d6)
        q = c;
    else if (vb <= 0 && d2 >= 0 && d6 <= 0)
        q = a + ac * (d2 / (d2 - d6));
    else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        q = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    else {
        const float denom = 1.0f / (va + vb + vc);
        q = a + ab * (vb * denom) + ac * (vc * denom);
    }
    return Dot(p - q, p - q);
}

// Collects the x positions where a line parallel to the x axis at this y and z meets the mesh, in
// rising order. The hits buffer must have room for 64, where the search stops.
int CollectRowHits(float y, float z, const SourceMesh& mesh, float* hits) {
    int count = 0;
    const auto& v = mesh.positions;
    for (size_t t = 0; t < mesh.indices.size() && count < 64; t += 3) {
        const Vec3 a = v[mesh.indices[t]], b = v[mesh.indices[t + 1]], c = v[mesh.indices[t + 2]];
        // Each weight is twice the signed area that the line's point spans with one edge, seen
        // along x. All three share a sign when the point is inside, whichever way the triangle
        // faces.
        const float wC = (a.y - y) * (b.z - z) - (a.z - z) * (b.y - y);
        const float wB = (a.z - z) * (c.y - y) - (a.y - y) * (c.z - z);
        const float wA = (b.y - y) * (c.z - z) - (b.z - z) * (c.y - y);
        if (!((wA > 0 && wB > 0 && wC > 0) || (wA < 0 && wB < 0 && wC < 0))) continue;
        const float area = wA + wB + wC;
        if (std::fabs(area) >= 1e-12f) hits[count++] = (wA * a.x + wB * b.x + wC * c.x) / area;
    }
    // Fill steps through the hits with a cursor that only moves forward, so they must be sorted.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && hits[j - 1] > hits[j]; --j) std::swap(hits[j - 1], hits[j]);
    return count;
}

}  // namespace

void Fill(const SourceMesh& mesh, const IVec3& size, const Vec3& origin, float step, float band,
          std::vector<float>& values, std::vector<uint32_t>& normals) {
    // Rounds up, so 9 voxels need 2 tiles and the last may be partly filled.
    const IVec3 tiles = (size + 7) / 8;
    std::vector<std::vector<int>> tileIndices(size_t(tiles.x) * tiles.y * tiles.z);
    // A triangle reaches a band beyond its own bounds; the extra 1/64 step gives room for rounding
    // at tile edges.
    const float pad = step / 64 + band;
    const auto& v = mesh.positions;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = v[mesh.indices[t]], b = v[mesh.indices[t + 1]], c = v[mesh.indices[t + 2]];
        const Vec3 lo = glm::min(glm::min(a, b), c) - pad - origin, hi = glm::max(glm::max(a, b), c) + pad - origin;
        IVec3 from, to;
        for (int k = 0; k < 3; ++k) {
            from[k] = std::max(0, int(std::floor(lo[k] / (8 * step))));
            to[k] = std::min(tiles[k] - 1, int(std::floor(hi[k] / (8 * step))));
        }
        for (int z = from.z; z <= to.z; ++z)
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x)
                    for (int k = 0; k < 3; ++k)
                        tileIndices[x + tiles.x * (y + tiles.y * z)].push_back(int(mesh.indices[t + k]));
    }
    values.assign(size_t(size.x) * size.y * size.z, 0.0f);
    normals.assign(values.size(), 0);
    size_t index = 0;
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y) {
            float hits[64];
            // The row is shifted by a small, unequal part of a step in y and z, so that it tends
            // to miss edges and corners lying on grid lines, which the strict inside test would
            // not count. The distances below use the unshifted point.
            const int count = CollectRowHits(origin.y + float(y) * step + 0.0618f * step,
                                             origin.z + float(z) * step + 0.07071f * step, mesh, hits);
            int passed = 0;
            for (int x = 0; x < size.x; ++x, ++index) {
                const float px = origin.x + float(x) * step;
                while (passed < count && hits[passed] < px) ++passed;
                const Vec3 p(px, origin.y + float(y) * step, origin.z + float(z) * step);
                const std::vector<int>& list = tileIndices[x / 8 + tiles.x * (y / 8 + tiles.y * (z / 8))];
                // Starting at the squared band clamps the distance: with no nearer triangle the
                // voxel gets exactly the band, no winner and a zero normal.
                float best = band * band;
                int winner = -1;
                Vec3 closest(0.0f);
                for (size_t i = 0; i < list.size(); i += 3) {
                    Vec3 q;
                    const float d2 = TriangleDistance(p, v[list[i]], v[list[i + 1]], v[list[i + 2]], q);
                    // Strictly less, so on a tie the earlier triangle in the list wins and the
                    // normal is the same from run to run.
                    if (d2 < best) best = d2, winner = int(i), closest = q;
                }
                if (winner >= 0 && mesh.normals.size() == v.size()) {
                    const Vec3 A = v[list[winner]], B = v[list[winner + 1]], C = v[list[winner + 2]];
                    const Vec3 e = B - A, f = C - A, w = closest - A;
                    const float dee = Dot(e, e), dff = Dot(f, f), def = Dot(e, f), den = dee * dff - def * def;
                    // A triangle without area has no barycentric weights; its voxel keeps the zero
                    // normal but still gets a distance.
                    if (den > 0) {
                        const float beta = (dff * Dot(w, e) - def * Dot(w, f)) / den;
                        const float gamma = (dee * Dot(w, f) - def * Dot(w, e)) / den;
                        const float alpha = 1 - beta - gamma;
                        normals[index] = OctNormal::Encode(mesh.normals[list[winner]] * alpha +
                                                           mesh.normals[list[winner + 1]] * beta +
                                                           mesh.normals[list[winner + 2]] * gamma);
                    }
                }
                const float d = std::sqrt(best);
                // An odd number of crossings means inside: with hits at 0.1 and 0.4, a voxel at
                // 0.2 has passed one and is negative, while one at 0.5 has passed two and is
                // positive.
                values[index] = (passed & 1) ? -d : d;
            }
        }
}

}  // namespace Plain
