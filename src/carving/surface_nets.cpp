/*
 * Turns a box of voxel cells into vertices and into skin and flesh triangles. Build places a
 * vertex in every crossed cell of the box and notes its number in `scratch.cells`; only then can
 * EmitQuads run, since each quad looks up the numbers of the four cells around one voxel edge.
 * Field values below zero are inside the body, and zero counts as outside. Vertices, normals and
 * depths are appended together, so one index serves all three.
 */
#include "carving/surface_nets.h"

#include "carving/oct_normal.h"

// Rows of cells whose four voxel rows all lie on one side are skipped before any cell is looked at;
// the cells that carry a vertex are remembered in order, so the quad pass visits only them.
namespace {

// Holds the cells from `lo` up to but not including `max`, numbered x fastest. With `lo` (15, 15,
// 15) and `extent` 17 a side, cell (16, 15, 16) is 1 + 17 · (0 + 17 · 1) = 290.
struct Box {
    IVec3 lo, max, extent;
    int Local(const IVec3& c) const { return (c.x - lo.x) + extent.x * ((c.y - lo.y) + extent.y * (c.z - lo.z)); }
};

bool Inside(float v) { return v < 0; }

/// Per voxel row (y, z) of the box, bit 0: some voxel in [lo.x, max.x] is inside, bit 1: some is not.
void RowSides(const SdfField& field, const Box& box, std::vector<uint8_t>& sides) {
    const int rows = box.extent.y + 1, slabs = box.extent.z + 1;
    sides.assign(size_t(rows) * slabs, 0);
    for (int z = 0; z < slabs; ++z)
        for (int y = 0; y < rows; ++y) {
            const float* row = field.Values.data() + field.Index(box.lo + IVec3(0, y, z));
            int inside = 0;
            for (int x = 0; x <= box.extent.x; ++x) inside += Inside(row[x]) ? 1 : 0;
            // The row has `extent.x` + 1 voxels, so a count of at most `extent.x` means that one
            // is outside: of 18 voxels, 18 inside give 1, 5 give 3 and none give 2.
            sides[y + size_t(rows) * z] = uint8_t((inside > 0 ? 1 : 0) | (inside <= box.extent.x ? 2 : 0));
        }
}

bool TryCellVertex(const SdfField& field, const IVec3& c, Vec3& position) {
    const float* base = field.Values.data() + field.Index(c);
    const int sy = field.Dims.x, sz = field.Dims.x * field.Dims.y;
    // Bit 0 of a corner's number is its x step, bit 1 its y and bit 2 its z; the edge loop below
    // relies on this order.
    const float corner[8] = {base[0],  base[1],      base[sy],      base[sy + 1],
                             base[sz], base[sz + 1], base[sz + sy], base[sz + sy + 1]};
    int mask = 0;
    for (int k = 0; k < 8; ++k) mask |= Inside(corner[k]) ? 1 << k : 0;
    if (mask == 0 || mask == 0xFF) return false;
    const Vec3 origin = field.VoxelToLocal(c);
    Vec3 sum(0.0f);
    int count = 0;
    for (int axis = 0; axis < 3; ++axis)
        for (int m = 0; m < 8; ++m) {
            // Starting only from corners whose bit for the axis is clear visits each of the twelve
            // edges once.
            if (m & (1 << axis)) continue;
            const int n = m | (1 << axis);
            const float fa = corner[m], fb = corner[n];
            if (Inside(fa) == Inside(fb)) continue;
            // The ends lie on different sides, so the divisor is not zero. With fa = −1 and fb =
            // 3, t is 0.25, a quarter of the way.
            const float t = fa / (fa - fb);
            const Vec3 a(float(m & 1), float((m >> 1) & 1), float(m >> 2));
            const Vec3 b(float(n & 1), float((n >> 1) & 1), float(n >> 2));
            sum += origin + (a + (b - a) * t) * field.VoxelSize;
            ++count;
        }
    position = sum / float(count);
    return true;
}

void EmitQuads(const SurfaceInputs& in, const Box& box, const IVec3& c, const std::vector<int>& cells,
               SurfaceChunk& out) {
    const SdfField& field = in.current;
    const float v = field.Values[field.Index(c)];
    static constexpr int Axes[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& axes : Axes) {
        const int d = axes[0], u = axes[1], w = axes[2];
        // Cells below the box have no number; for the cells Build passes, this happens only at the
        // grid's own lower border.
        if (c[u] - 1 < box.lo[u] || c[w] - 1 < box.lo[w]) continue;
        IVec3 next = c;
        ++next[d];
        if (Inside(v) == Inside(field.Values[field.Index(next)])) continue;
        IVec3 cu = c, cw = c;
        --cu[u];
        --cw[w];
        IVec3 cuw = cu;
        --cuw[w];
        const int i0 = cells[box.Local(c)], i1 = cells[box.Local(cu)], i2 = cells[box.Local(cuw)],
                  i3 = cells[box.Local(cw)];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i3 < 0) continue;
        const Vec3 centre = (out.vertices[i0] + out.vertices[i1] + out.vertices[i2] + out.vertices[i3]) / 4.0f;
        std::vector<uint16_t>& list =
            in.original.Sample(centre) > -in.skinDepthThreshold ? out.skinIndices : out.fleshIndices;
        // The edge starts outside, so the surface faces down the axis and the winding is reversed;
        // both orders run counter-clockwise seen from outside.
        if (v >= 0) {
            list.insert(list.end(),
                        {uint16_t(i0), uint16_t(i2), uint16_t(i1), uint16_t(i0), uint16_t(i3), uint16_t(i2)});
        } else {
            list.insert(list.end(),
                        {uint16_t(i0), uint16_t(i1), uint16_t(i2), uint16_t(i0), uint16_t(i2), uint16_t(i3)});
        }
    }
}

}  // namespace

void SurfaceChunk::Clear() {
    vertices.clear();
    normals.clear();
    depths.clear();
    skinIndices.clear();
    fleshIndices.clear();
}

size_t SurfaceChunk::MemoryBytes() const {
    return (vertices.capacity() + normals.capacity()) * sizeof(Vec3) + depths.capacity() * sizeof(float) +
           (skinIndices.capacity() + fleshIndices.capacity()) * sizeof(uint16_t);
}

namespace SurfaceNets {

Vec3 VertexNormal(const SurfaceInputs& in, const Vec3& p, float originalValue) {
    const Vec3 n = in.current.Gradient(p);
    const float step = in.current.VoxelSize;
    if (in.smoothNormals.empty() || !(originalValue > -in.skinDepthThreshold)) return n;
    // A carved value more than 0.12 voxel sizes above the original means that a cut has passed
    // here, and the authored normal no longer fits.
    if (!(in.current.Sample(p) - originalValue <= 0.12f * step)) return n;
    const Vec3 v = in.original.LocalToVoxel(p);
    const IVec3 c(Carve::RoundToInt(v.x), Carve::RoundToInt(v.y), Carve::RoundToInt(v.z));
    if (!in.original.InBounds(c)) return n;
    const uint32_t word = in.smoothNormals[in.original.Index(c)];
    if (word == OctNormal::None) return n;
    const Vec3 authored = OctNormal::Decode(word);
    return Carve::Dot(n, authored) >= 0.9659f ? authored : n;
}

void Build(const SurfaceInputs& in, const IVec3& cellMin, const IVec3& cellMax, SurfaceChunk& out,
           SurfaceScratch& scratch) {
    // The ring starts one cell lower: a `cellMin` of 16 gives 15, while 0 stays 0.
    Box box{Carve::Max(cellMin - 1, IVec3(0)), cellMax, IVec3(0)};
    box.extent = cellMax - box.lo;
    if (box.extent.x <= 0 || box.extent.y <= 0 || box.extent.z <= 0) return;
    std::vector<int>& cells = scratch.cells;
    const std::vector<uint8_t>& sides = scratch.rowSides;
    cells.assign(size_t(box.extent.x) * box.extent.y * box.extent.z, -1);
    scratch.withVertex.clear();
    RowSides(in.current, box, scratch.rowSides);
    const int rows = box.extent.y + 1;
    for (int z = box.lo.z; z < cellMax.z; ++z)
        for (int y = box.lo.y; y < cellMax.y; ++y) {
            const int ry = y - box.lo.y, rz = z - box.lo.z;
            const uint8_t side = sides[ry + size_t(rows) * rz] | sides[ry + 1 + size_t(rows) * rz] |
                                 sides[ry + size_t(rows) * (rz + 1)] | sides[ry + 1 + size_t(rows) * (rz + 1)];
            if (side != 3) continue;
            for (int x = box.lo.x; x < cellMax.x; ++x) {
                Vec3 p;
                if (!TryCellVertex(in.current, IVec3(x, y, z), p)) continue;
                cells[box.Local(IVec3(x, y, z))] = int(out.vertices.size());
                scratch.withVertex.push_back(IVec3(x, y, z));
                const float od = in.original.Sample(p);
                out.vertices.push_back(p);
                out.normals.push_back(VertexNormal(in, p, od));
                out.depths.push_back(od < 0 ? -od : 0.0f);
            }
        }
    // Ring cells only lend their vertices; their own quads are left to the box below, so that
    // neighbouring boxes do not emit a quad twice.
    for (const IVec3& c : scratch.withVertex)
        if (c.x >= cellMin.x && c.y >= cellMin.y && c.z >= cellMin.z) EmitQuads(in, box, c, cells, out);
}

}  // namespace SurfaceNets
