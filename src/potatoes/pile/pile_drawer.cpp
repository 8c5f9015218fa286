#include "potatoes/pile/pile_drawer.h"

#include "engine/render/material.h"

const Mesh* PileDrawer::MeshFor(const PileVariantLook& look, const PileDrawSettings& settings, float sqrDistance) {
    if (settings.impostorMesh && sqrDistance > settings.impostorDistance * settings.impostorDistance)
        return settings.impostorMesh;
    if (sqrDistance > settings.farDistance * settings.farDistance)
        return look.far ? look.far : (settings.farMesh ? settings.farMesh : look.near);
    return look.near;
}

const Material* PileDrawer::Instancing(const Material* material) {
    if (material->EnableInstancing()) return material;
    std::shared_ptr<Material>& copy = _instancing[material];
    if (!copy) {
        copy = material->Copy(material->Name() + " (instanced)");
        copy->SetEnableInstancing(true);
    }
    return copy.get();
}

int PileDrawer::Collect(PotatoPileStore& store, const std::vector<PileVariantLook>& looks,
                        const PileDrawSettings& settings, const CameraView& camera, IVec2 surface, DrawList& list) {
    if (store.Count() == 0) return 0;
    const Frustum frustum = camera.FrustumPlanes(surface);
    int visible = 0;
    for (size_t c = 0; c < store.Cells().size(); ++c) {
        const PileCell& stored = store.Cells()[c];
        if (stored.Total() == 0 || !frustum.Intersects(stored.bounds)) continue;
        const PileCell& cell = store.VisibleCell(static_cast<int32_t>(c));
        visible += cell.VisibleCount();
        const float sqrDistance = cell.bounds.SqrDistance(camera.position);
        for (size_t v = 0; v + 1 < cell.drawStart.size() && v < looks.size(); ++v) {
            const uint32_t first = cell.drawStart[v], count = cell.drawStart[v + 1] - first;
            const Mesh* mesh = MeshFor(looks[v], settings, sqrDistance);
            if (count == 0 || !mesh || !looks[v].material) continue;
            list.AddInstanced(mesh, 0, Instancing(looks[v].material),
                              std::span<const Mat4>(cell.draw).subspan(first, count));
        }
    }
    return visible;
}
