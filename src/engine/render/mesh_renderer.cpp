/*
 * Decides which material each sub-mesh is drawn with and turns the mesh into draw items. Collect
 * goes through the sub-meshes of the drawn mesh and asks MaterialAt for each: a run-time override
 * wins, then the authored list, then the model's own materials. What the const methods remember
 * between calls is kept in mutable members.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/model_asset.h"

void MeshRenderer::SetMaterial(int subMesh, std::shared_ptr<Material> material) {
    if (subMesh < 0) return;
    if (_overrides.size() <= static_cast<size_t>(subMesh)) _overrides.resize(static_cast<size_t>(subMesh) + 1);
    _overrides[static_cast<size_t>(subMesh)] = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::ModelMaterials() const {
    // The cache is keyed by the address of the authored asset, so the model is asked again only
    // when `mesh` points elsewhere; a runtime mesh does not change the key.
    if (_modelMaterialsOf != mesh.Get()) {
        _modelMaterialsOf = mesh.Get();
        _modelMaterials = mesh ? ModelAsset::MaterialsOf(mesh.Path(), *mesh) : std::vector<std::shared_ptr<Material>>{};
    }
    return _modelMaterials;
}

const Material* MeshRenderer::MaterialAt(int subMesh) const {
    const auto slot = static_cast<size_t>(subMesh);
    if (subMesh < 0) return nullptr;
    if (slot < _overrides.size() && _overrides[slot]) return _overrides[slot].get();
    if (slot < materials.size() && materials[slot]) return materials[slot].Get();
    const auto& model = ModelMaterials();
    return slot < model.size() ? model[slot].get() : nullptr;
}

void MeshRenderer::Report(int subMesh) const {
    // One flag serves the whole renderer: after the first report, other sub-meshes without a
    // material stay silent too.
    if (std::exchange(_reported, true)) return;
    const Mesh* drawn = SharedMesh();
    Log::Error("MeshRenderer on '{}' has no material for sub-mesh {} of mesh '{}'", Owner().Path(), subMesh,
               drawn ? drawn->Name() : "");
}

void MeshRenderer::Collect(DrawList& list) const {
    const Mesh* drawn = DrawnMesh();
    if (!drawn) return;
    const float receive = _block.GetFloat("_ReceiveShadows", 1);
    // Written only on a difference: with the fallback of 1, a renderer that receives shadows
    // leaves an empty block empty, and its items then carry no block.
    if ((receive > 0.5f) != receiveShadows) _block.SetFloat("_ReceiveShadows", receiveShadows ? 1.0f : 0.0f);
    DrawItem item;
    item.mesh = drawn;
    item.world = Owner().LocalToWorld();
    item.block = _block.IsEmpty() ? nullptr : &_block;
    item.castShadows = castShadows;
    item.isStatic = isStatic;
    for (int subMesh = 0; subMesh < drawn->SubMeshCount(); ++subMesh) {
        item.subMesh = subMesh;
        item.material = MaterialAt(subMesh);
        if (item.material) {
            list.Add(item);
        } else {
            Report(subMesh);
        }
    }
}
