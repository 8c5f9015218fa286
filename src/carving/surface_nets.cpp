#include "carving/surface_nets.h"

#include "carving/oct_normal.h"

// Rows of cells whose four voxel rows all lie on one side are skipped before any cell is looked at;
// the cells that carry a vertex are remembered in order, so the quad pass visits only them.
namespace {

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
            sides[y + size_t(rows) * z] = uint8_t((inside > 0 ? 1 : 0) | (inside <= box.extent.x ? 2 : 0));
        }
}

/// Corner k of a cell, k = x + 2y + 4z.
constexpr float CornerOffset[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};

/// The four voxels of column x of a cell row: (x, y, z), (x, y + 1, z), (x, y, z + 1), (x, y + 1, z + 1).
struct Column {
    float value[4];
};

Column ReadColumn(const float* at, int sy, int sz) { return {{at[0], at[sy], at[sz], at[sz + sy]}}; }

/// The mean of the crossings of the cell's twelve edges, in the order axis by axis, corner by corner.
Vec3 CellVertex(const SdfField& field, const IVec3& c, const Column& left, const Column& right) {
    const float corner[8] = {left.value[0], right.value[0], left.value[1], right.value[1],
                             left.value[2], right.value[2], left.value[3], right.value[3]};
    const Vec3 origin = field.VoxelToLocal(c);
    Vec3 sum(0.0f);
    int count = 0;
    for (int axis = 0; axis < 3; ++axis)
        for (int m = 0; m < 8; ++m) {
            if (m & (1 << axis)) continue;
            const int n = m | (1 << axis);
            const float fa = corner[m], fb = corner[n];
            if (Inside(fa) == Inside(fb)) continue;
            const float t = fa / (fa - fb);
            const Vec3 a(CornerOffset[m][0], CornerOffset[m][1], CornerOffset[m][2]);
            const Vec3 b(CornerOffset[n][0], CornerOffset[n][1], CornerOffset[n][2]);
            sum += origin + (a + (b - a) * t) * field.VoxelSize;
            ++count;
        }
    return sum / float(count);
}

/// Copies the previous vertex of cell `c` (number `local`) when none of the voxels it reads changed:
/// a vertex reads its cell's corners and, for the gradient, the voxels up to two steps beyond them.
bool Reused(const SurfaceReuse& reuse, const IVec3& c, int local, size_t& cursor, SurfaceChunk& out) {
    const IVec3 lo = reuse.changedMin - 2, hi = reuse.changedMax + 1;
    if (c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y && c.z >= lo.z && c.z <= hi.z) return false;
    const SurfaceChunk& previous = reuse.previous;
    while (cursor < previous.cells.size() && previous.cells[cursor] < local) ++cursor;
    if (cursor == previous.cells.size() || previous.cells[cursor] != local) return false;
    out.vertices.push_back(previous.vertices[cursor]);
    out.normals.push_back(previous.normals[cursor]);
    out.depths.push_back(previous.depths[cursor]);
    return true;
}

void EmitQuads(const SurfaceInputs& in, const Box& box, const IVec3& c, const std::vector<int>& cells,
               SurfaceChunk& out) {
    const SdfField& field = in.current;
    const float v = field.Values[field.Index(c)];
    static constexpr int Axes[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& axes : Axes) {
        const int d = axes[0], u = axes[1], w = axes[2];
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
    cells.clear();
    vertices.clear();
    normals.clear();
    depths.clear();
    skinIndices.clear();
    fleshIndices.clear();
}

size_t SurfaceChunk::MemoryBytes() const {
    return (vertices.capacity() + normals.capacity()) * sizeof(Vec3) + depths.capacity() * sizeof(float) +
           (skinIndices.capacity() + fleshIndices.capacity() + cells.capacity()) * sizeof(uint16_t);
}

namespace SurfaceNets {

Vec3 VertexNormal(const SurfaceInputs& in, const Vec3& p, const Vec3& v, float originalValue) {
    // Both fields share one grid, so the voxel coordinates of `p` serve both.
    const float step = in.current.VoxelSize;
    const Vec3 n = in.current.Gradient(p, v, step);
    if (in.smoothNormals.empty() || !(originalValue > -in.skinDepthThreshold)) return n;
    if (!(in.current.SampleVoxel(v) - originalValue <= 0.12f * step)) return n;
    const IVec3 c(Carve::RoundToInt(v.x), Carve::RoundToInt(v.y), Carve::RoundToInt(v.z));
    if (!in.original.InBounds(c)) return n;
    const uint32_t word = in.smoothNormals[in.original.Index(c)];
    if (word == OctNormal::None) return n;
    const Vec3 authored = OctNormal::Decode(word);
    return Carve::Dot(n, authored) >= 0.9659f ? authored : n;
}

void Build(const SurfaceInputs& in, const IVec3& cellMin, const IVec3& cellMax, SurfaceChunk& out,
           SurfaceScratch& scratch, const SurfaceReuse* reuse) {
    Box box{Carve::Max(cellMin - 1, IVec3(0)), cellMax, IVec3(0)};
    box.extent = cellMax - box.lo;
    if (box.extent.x <= 0 || box.extent.y <= 0 || box.extent.z <= 0) return;
    std::vector<int>& cells = scratch.cells;
    const std::vector<uint8_t>& sides = scratch.rowSides;
    // The cell table is all −1 between builds: only the cells given a vertex are set, and set back on
    // the way out, also when a failure passes.
    cells.resize(std::max(cells.size(), size_t(box.extent.x) * box.extent.y * box.extent.z), -1);
    scratch.withVertex.clear();
    struct Reset {
        const Box& box;
        SurfaceScratch& scratch;
        ~Reset() {
            for (const IVec3& c : scratch.withVertex) scratch.cells[box.Local(c)] = -1;
        }
    } reset{box, scratch};
    RowSides(in.current, box, scratch.rowSides);
    const int rows = box.extent.y + 1;
    size_t previous = 0;  // Walks the previous lists, which hold their vertices in the same cell order.
    for (int z = box.lo.z; z < cellMax.z; ++z)
        for (int y = box.lo.y; y < cellMax.y; ++y) {
            const int ry = y - box.lo.y, rz = z - box.lo.z;
            const uint8_t side = sides[ry + size_t(rows) * rz] | sides[ry + 1 + size_t(rows) * rz] |
                                 sides[ry + size_t(rows) * (rz + 1)] | sides[ry + 1 + size_t(rows) * (rz + 1)];
            if (side != 3) continue;
            // Which of the four voxels of each column are inside, in one pass the compiler vectorizes;
            // only the cells whose two columns differ, or are mixed, read their corners.
            const int sy = in.current.Dims.x, sz = in.current.Dims.x * in.current.Dims.y;
            const float* row = in.current.Values.data() + in.current.Index(IVec3(box.lo.x, y, z));
            std::vector<uint8_t>& masks = scratch.columnMasks;
            masks.resize(size_t(box.extent.x) + 1);
            for (int i = 0; i <= box.extent.x; ++i)
                masks[i] = uint8_t(int(row[i] < 0) | int(row[i + sy] < 0) << 1 | int(row[i + sz] < 0) << 2 |
                                   int(row[i + sz + sy] < 0) << 3);
            for (int x = box.lo.x; x < cellMax.x; ++x) {
                const int i = x - box.lo.x;
                if (masks[i] == masks[i + 1] && (masks[i] == 0 || masks[i] == 15)) continue;
                const Column left = ReadColumn(row + i, sy, sz), right = ReadColumn(row + i + 1, sy, sz);
                const IVec3 c(x, y, z);
                const int local = box.Local(c);
                cells[local] = int(out.vertices.size());
                scratch.withVertex.push_back(c);
                out.cells.push_back(uint16_t(local));
                if (reuse && Reused(*reuse, c, local, previous, out)) continue;
                const Vec3 p = CellVertex(in.current, c, left, right);
                const Vec3 v = in.original.LocalToVoxel(p);
                const float od = in.original.SampleVoxel(v);
                out.vertices.push_back(p);
                out.normals.push_back(VertexNormal(in, p, v, od));
                out.depths.push_back(od < 0 ? -od : 0.0f);
            }
        }
    for (const IVec3& c : scratch.withVertex)
        if (c.x >= cellMin.x && c.y >= cellMin.y && c.z >= cellMin.z) EmitQuads(in, box, c, cells, out);
}

}  // namespace SurfaceNets
