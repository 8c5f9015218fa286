/*
 * Builds one chunk of surface from the current field. A first pass puts one vertex in each cell
 * the surface crosses and records its number in a table; a second joins the vertices of four
 * neighbouring cells into a quad around each crossed grid edge. The second pass depends on the
 * finished table. The original field decides depths, which normals may be reused, and whether a
 * quad goes to the skin or the flesh list.
 */
#include "carving/oct_normal.h"
#include "plain_carving.h"

namespace Plain {

namespace {

// Bit 0 is x, bit 1 is y and bit 2 is z, so mask 5 is the corner (1, 0, 1).
IVec3 Corner(int mask) { return IVec3(mask & 1, (mask >> 1) & 1, mask >> 2); }

float Value(const SdfField& f, const IVec3& c) {
    if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= f.Dims.x || c.y >= f.Dims.y || c.z >= f.Dims.z) return f.BandClamp;
    return f.Values[c.x + f.Dims.x * (c.y + f.Dims.y * c.z)];
}

// The vertex is the mean of the points where the surface crosses the cell's twelve edges. Returns
// false and leaves position alone when no edge is crossed.
bool CellVertex(const SdfField& f, const IVec3& c, Vec3& position) {
    const Vec3 base = f.OriginLocal + Vec3(c) * f.VoxelSize;
    Vec3 sum(0.0f);
    int count = 0;
    for (int i = 0; i < 3; ++i)
        for (int m = 0; m < 8; ++m) {
            // Corners with bit i set are the far ends of edges along axis i; skipping them visits
            // each edge once.
            if (m & (1 << i)) continue;
            const IVec3 a = Corner(m), b = Corner(m | (1 << i));
            const float fa = Value(f, c + a), fb = Value(f, c + b);
            if ((fa < 0) == (fb < 0)) continue;
            // The signs differ here, so the divisor is not zero: fa = -1 and fb = 3 cross at t =
            // 0.25.
            const float t = fa / (fa - fb);
            sum += base + (Vec3(a) + (Vec3(b) - Vec3(a)) * t) * f.VoxelSize;
            ++count;
        }
    if (count == 0) return false;
    position = sum / float(count);
    return true;
}

// Takes the field's gradient, but prefers the stored smooth normal where the surface has hardly
// moved from the original. The stored one must also lie within about 15 degrees of the gradient
// (0.9659 is the cosine), so a cut face does not take on the old skin's shading.
Vec3 Normal(const SurfaceInputs& in, const Vec3& p, float od) {
    Vec3 n = Gradient(in.current, p, in.current.VoxelSize);
    if (Sample(in.current, p) - od <= 0.12f * in.current.VoxelSize && !in.smoothNormals.empty() &&
        od > -in.skinDepthThreshold) {
        const Vec3 v = (p - in.original.OriginLocal) / in.original.VoxelSize;
        const IVec3 c(int(std::nearbyint(v.x)), int(std::nearbyint(v.y)), int(std::nearbyint(v.z)));
        if (in.original.InBounds(c)) {
            const uint32_t word = in.smoothNormals[in.original.Index(c)];
            // A zero word means no normal is stored; Fill leaves zero where no triangle lies
            // within the band.
            if (word != 0) {
                const Vec3 a = OctNormal::Decode(word);
                if (n.x * a.x + n.y * a.y + n.z * a.z >= 0.9659f) n = a;
            }
        }
    }
    return n;
}

}  // namespace

void Chunk(const SurfaceInputs& in, const IVec3& cellMin, const IVec3& cellMax, SurfaceChunk& out) {
    // Starts one layer below the chunk where the grid allows, because quads on its lower faces
    // need vertices from the cells before them. Those cells are computed again here, so the chunk
    // needs nothing from its neighbours.
    const IVec3 lo = glm::max(cellMin - 1, IVec3(0)), extent = cellMax - lo;
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0) return;
    std::vector<int> cells(size_t(extent.x) * extent.y * extent.z, -1);
    const auto local = [&](const IVec3& c) {
        return (c.x - lo.x) + extent.x * ((c.y - lo.y) + extent.y * (c.z - lo.z));
    };
    for (int z = lo.z; z < cellMax.z; ++z)
        for (int y = lo.y; y < cellMax.y; ++y)
            for (int x = lo.x; x < cellMax.x; ++x) {
                Vec3 p;
                if (!CellVertex(in.current, IVec3(x, y, z), p)) continue;
                cells[local(IVec3(x, y, z))] = int(out.vertices.size());
                const float od = Sample(in.original, p);
                out.vertices.push_back(p);
                out.normals.push_back(Normal(in, p, od));
                out.depths.push_back(od < 0 ? -od : 0.0f);
            }
    const IVec3 axes[3][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}};
    for (int z = cellMin.z; z < cellMax.z; ++z)
        for (int y = cellMin.y; y < cellMax.y; ++y)
            for (int x = cellMin.x; x < cellMax.x; ++x) {
                const IVec3 c(x, y, z);
                const float v = Value(in.current, c);
                for (const auto& [d, u, w] : axes) {
                    const IVec3 cu = c - u, cw = c - w, cuw = c - u - w;
                    // At the field's lower border the edge lacks some of its four cells, and
                    // reading the table there would run outside it.
                    if (glm::any(glm::lessThan(cu, lo)) || glm::any(glm::lessThan(cw, lo)) ||
                        glm::any(glm::lessThan(cuw, lo)))
                        continue;
                    // The edge runs from c along d and is shared by c, c - u, c - u - w and c - w.
                    // It gets a quad when its two ends differ in sign.
                    if ((v < 0) == (Value(in.current, c + d) < 0)) continue;
                    const int i0 = cells[local(c)], i1 = cells[local(cu)], i2 = cells[local(cuw)],
                              i3 = cells[local(cw)];
                    if (i0 < 0 || i1 < 0 || i2 < 0 || i3 < 0) continue;
                    const Vec3 centre =
                        (out.vertices[i0] + out.vertices[i1] + out.vertices[i2] + out.vertices[i3]) / 4.0f;
                    auto& list =
                        Sample(in.original, centre) > -in.skinDepthThreshold ? out.skinIndices : out.fleshIndices;
                    // The second order reverses the winding, so the quad faces outward whichever
                    // end of the edge is inside.
                    const int order[2][6] = {{i0, i1, i2, i0, i2, i3}, {i0, i2, i1, i0, i3, i2}};
                    for (int k : order[v >= 0 ? 1 : 0]) list.push_back(uint16_t(k));
                }
            }
}

}  // namespace Plain
