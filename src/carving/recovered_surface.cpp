/*
 * Turns the zero level of a sampled grid into one triangle mesh, with negative values inside and
 * zero counted as outside. Build works in two passes that share a table of vertex indices per
 * cell: the first puts one vertex in each cell the surface crosses, the second joins the four
 * cells around each crossed grid edge with a quad. The table must be complete before the second
 * pass reads it. Normals come last, from the finished triangles.
 */
#include "carving/recovered_surface.h"

#include <stdexcept>

namespace {

struct Grid {
    const MeshField& field;
    std::span<const float> values;
    IVec3 cells;
    float At(int x, int y, int z) const { return values[x + size_t(field.Size.x) * (y + size_t(field.Size.y) * z)]; }
    // Cells are one fewer than samples along an axis, so this index has other strides than At and
    // the two must not be mixed.
    size_t Cell(int x, int y, int z) const { return x + size_t(cells.x) * (y + size_t(cells.y) * z); }
};

bool CellVertex(const Grid& g, int x, int y, int z, Vec3& vertex) {
    float corner[8];
    int inside = 0;
    for (int k = 0; k < 8; ++k) {
        // The bits of k are the corner's offsets, x lowest: k = 5 is corner (1, 0, 1).
        corner[k] = g.At(x + (k & 1), y + ((k >> 1) & 1), z + (k >> 2));
        inside += corner[k] < 0 ? 1 : 0;
    }
    // With all corners on one side there is no crossing, and `vertex` is left untouched.
    if (inside == 0 || inside == 8) return false;
    const Vec3 origin = g.field.Origin + g.field.Step * Vec3(x, y, z);
    Vec3 sum(0.0f);
    int count = 0;
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 8; ++k) {
            // Starting from the end whose axis bit is clear visits each of the twelve edges once.
            if (k & (1 << axis)) continue;
            const int n = k | (1 << axis);
            const float a = corner[k], b = corner[n];
            if ((b < 0) == (a < 0)) continue;
            // The signs differ here, so a − b is not zero. With a = −1 and b = 3, t = −1 / −4 =
            // 0.25, a quarter of the way from a.
            const float t = a / (a - b);
            const Vec3 ca(float(k & 1), float((k >> 1) & 1), float(k >> 2));
            const Vec3 cb(float(n & 1), float((n >> 1) & 1), float(n >> 2));
            sum += origin + (ca + (cb - ca) * t) * g.field.Step;
            ++count;
        }
    // A cell with corners on both sides has at least one crossed edge, so the count is not zero.
    vertex = sum / float(count);
    return true;
}

void AddQuad(SurfaceMesh& mesh, const std::vector<int>& vertex, const Grid& g, const IVec3 (&cells)[4], bool reverse) {
    int v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = vertex[g.Cell(cells[i].x, cells[i].y, cells[i].z)];
        // All four cells are looked up before anything is added, so no half quad can be left
        // behind.
        if (v[i] < 0) return;
    }
    const auto add = [&](int a, int b, int c) {
        mesh.indices.insert(mesh.indices.end(), {uint32_t(v[a]), uint32_t(v[b]), uint32_t(v[c])});
    };
    // Both windings split the quad along the diagonal 0–2; they differ just in the side the
    // triangles face.
    if (reverse) {
        add(0, 2, 1);
        add(0, 3, 2);
    } else {
        add(0, 1, 2);
        add(0, 2, 3);
    }
}

void RecalculateNormals(SurfaceMesh& mesh) {
    mesh.normals.assign(mesh.positions.size(), Vec3(0.0f));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                   &c = mesh.positions[mesh.indices[t + 2]];
        // The cross product is left unnormalised: its length is twice the triangle's area, which
        // gives larger triangles more weight in the sum.
        const Vec3 face = Carve::Cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) mesh.normals[mesh.indices[t + k]] += face;
    }
    for (Vec3& n : mesh.normals) n = Carve::NormalizedOrZero(n);
}

}  // namespace

namespace RecoveredSurface {

SurfaceMesh Build(const MeshField& field, std::span<const float> values) {
    if (values.size() != field.Values.size()) throw std::invalid_argument("Field size mismatch.");
    // An axis with fewer than two samples has no cells, and the mesh then comes out empty.
    const Grid g{field, values, glm::max(field.Size - 1, IVec3(0))};
    SurfaceMesh mesh;
    mesh.name = "Recovered potato surface";
    std::vector<int> vertex(size_t(g.cells.x) * g.cells.y * g.cells.z, -1);
    for (int z = 0; z < g.cells.z; ++z)
        for (int y = 0; y < g.cells.y; ++y)
            for (int x = 0; x < g.cells.x; ++x) {
                Vec3 p;
                if (!CellVertex(g, x, y, z, p)) continue;
                vertex[g.Cell(x, y, z)] = int(mesh.positions.size());
                mesh.positions.push_back(p);
            }
    for (int z = 0; z < g.cells.z; ++z)
        for (int y = 0; y < g.cells.y; ++y)
            for (int x = 0; x < g.cells.x; ++x) {
                // No vertex means all eight corners agree, so none of the edges tested below can
                // be crossed.
                if (vertex[g.Cell(x, y, z)] < 0) continue;
                const bool reverse = g.At(x, y, z) >= 0, inside = !reverse;
                // Each cell handles the three edges leaving its lowest corner, so no edge yields
                // two quads. An edge on the grid's border lacks some of its four cells and is
                // skipped, which leaves the surface open where it meets the border. The cells are
                // listed counter-clockwise about the edge's axis, and `reverse` flips them when
                // the low end is outside, so faces point out of the solid.
                if (y != 0 && z != 0 && (g.At(x + 1, y, z) < 0) != inside)
                    AddQuad(mesh, vertex, g, {{x, y, z}, {x, y - 1, z}, {x, y - 1, z - 1}, {x, y, z - 1}}, reverse);
                if (z != 0 && x != 0 && (g.At(x, y + 1, z) < 0) != inside)
                    AddQuad(mesh, vertex, g, {{x, y, z}, {x, y, z - 1}, {x - 1, y, z - 1}, {x - 1, y, z}}, reverse);
                if (y != 0 && x != 0 && (g.At(x, y, z + 1) < 0) != inside)
                    AddQuad(mesh, vertex, g, {{x, y, z}, {x - 1, y, z}, {x - 1, y - 1, z}, {x, y - 1, z}}, reverse);
            }
    RecalculateNormals(mesh);
    return mesh;
}

}  // namespace RecoveredSurface
