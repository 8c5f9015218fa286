/*
 * For keeps up to two meshes for each cell and calls Bake only when the cell's draw serial, the
 * form or the impostor mesh's version differs from what was last baked. Bake first sorts the
 * chosen potatoes, then writes one copy of the impostor's corners and triangles for each.
 */
#include "potatoes/pile/pile_impostor_cells.h"

#include "engine/render/mesh.h"

#include <algorithm>

void PileImpostorCells::Bake(const PileCell& cell, const PileImpostorForm& form, const Vec3& outward, Mesh& mesh) {
    const Mesh& impostor = *form.impostor;
    const std::vector<uint32_t>& impostorTriangles = impostor.Triangles(0);
    // A stride of 0 would never advance the loop below.
    const size_t stride = static_cast<size_t>(std::max(form.stride, 1));
    const size_t variants = cell.drawStart.empty() ? 0 : cell.drawStart.size() - 1;
    // A cell without a fitted surface has a zero normal, which would make every depth equal;
    // straight up is used instead.
    const Vec3 up = outward == Vec3(0) ? Vec3(0, 1, 0) : outward;
    _order.clear();
    for (size_t v = 0; v < variants; ++v)
        for (size_t i = cell.drawStart[v]; i < cell.drawStart[v + 1]; i += stride)
            _order.push_back({glm::dot(Vec3(cell.draw[i][3]), up), static_cast<uint32_t>(i),
                              form.bySubMesh ? static_cast<uint32_t>(v) : 0});
    std::sort(_order.begin(), _order.end(), [](const Order& a, const Order& b) {
        return a.subMesh != b.subMesh ? a.subMesh < b.subMesh : a.depth > b.depth;
    });
    const size_t corners = _order.size() * impostor.VertexCount();
    std::vector<Vec3> centres, axes;
    std::vector<Vec2> uvs;
    centres.reserve(corners), axes.reserve(corners), uvs.reserve(corners);
    // At least one list exists even without variants, so sub-mesh 0 is always set.
    std::vector<std::vector<uint32_t>> triangles(form.bySubMesh ? std::max<size_t>(variants, 1) : 1);
    for (const Order& entry : _order) {
        const Mat4& potato = cell.draw[entry.potato];
        // Indices are shifted past the corners already written: with a three-corner impostor the
        // third potato starts at 6.
        const auto first = static_cast<uint32_t>(centres.size());
        for (const Vec3& corner : impostor.Positions()) {
            centres.emplace_back(potato[3]);
            axes.push_back(Vec3(potato[0]) * form.boost);
            uvs.emplace_back(corner.x, corner.y);
        }
        for (const uint32_t index : impostorTriangles) triangles[entry.subMesh].push_back(first + index);
    }
    mesh.Clear();
    mesh.SetPositions(std::move(centres));
    mesh.SetNormals(std::move(axes));
    mesh.SetUv0(std::move(uvs));
    for (size_t s = 0; s < triangles.size(); ++s) mesh.SetTriangles(static_cast<int>(s), std::move(triangles[s]));
    // The positions are only potato centres, so the box comes from the cell and not from them.
    mesh.SetBounds(cell.bounds);
}

const Mesh& PileImpostorCells::For(const void* store, int32_t index, const PileCell& cell, const PileImpostorForm& form,
                                   const Vec3& outward) {
    // A cell index means something only within one store, so another store empties the cache.
    if (store != _store) Clear(), _store = store;
    if (_baked.size() <= static_cast<size_t>(index)) _baked.resize(static_cast<size_t>(index) + 1);
    // Full and thinned meshes have separate slots, so a cell that crosses the thinning distance
    // back and forth is not baked each time.
    Baked& baked = _baked[static_cast<size_t>(index)][form.stride > 1 ? 1 : 0];
    if (!baked.mesh) {
        baked.mesh = std::make_unique<Mesh>("Pile impostors");
        // Only the device reads it once it holds it.
        baked.mesh->SetReleasedAfterUpload(true);
    }
    // A new slot's form has a null impostor and so matches no real one, which forces the first
    // bake. A change of `outward` alone does not bake again; it affects only the drawing order.
    if (baked.drawSerial != cell.drawSerial || !(baked.form == form) ||
        baked.impostorVersion != form.impostor->Version()) {
        Bake(cell, form, outward, *baked.mesh);
        baked.drawSerial = cell.drawSerial, baked.form = form, baked.impostorVersion = form.impostor->Version();
    }
    return *baked.mesh;
}
