// Draws a mesh on a scene object: one material a sub-mesh, per-object overrides and shadow switches.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"

#include <memory>
#include <vector>

class DrawList;

/// Drawn by every camera whose culling mask holds its object's layer. A mesh of a model
/// ("models/props/crate.glb#Crate") brings the model's materials for the sub-meshes that `materials`
/// leaves out; a sub-mesh without any material is not drawn, and that is logged once, naming it.
class MeshRenderer : public Component {
public:
    AssetRef<Mesh> mesh;
    std::vector<AssetRef<Material>> materials;  ///< One a sub-mesh, in order.
    bool castShadows = true;
    bool receiveShadows = true;
    bool isStatic = false;  ///< Never moves: its shadow is drawn once into the kept shadow map.
    AUTHORED(MeshRenderer, mesh, materials, castShadows, receiveShadows, isStatic)

    /// A mesh made at run time, drawn instead of `mesh`; null goes back to the asset.
    void SetRuntimeMesh(std::shared_ptr<Mesh> runtime) { _runtime = std::move(runtime); }
    /// The runtime mesh, else the asset; null for none.
    const Mesh* SharedMesh() const { return _runtime ? _runtime.get() : mesh.Get(); }
    /// Overrides the material of one sub-mesh; null goes back to the authored or the model's one.
    void SetMaterial(int subMesh, std::shared_ptr<Material> material);
    const Material* MaterialAt(int subMesh) const;
    /// Values that override the materials' for this object alone.
    PropertyBlock& Properties() { return _block; }

    /// Adds a draw item a sub-mesh, posed by the object, to `list`.
    void Collect(DrawList& list) const;
    /// The mesh that is drawn: `SharedMesh`, or a morphed copy of it.
    virtual const Mesh* DrawnMesh() const { return SharedMesh(); }

private:
    const std::vector<std::shared_ptr<Material>>& ModelMaterials() const;
    void Report(int subMesh) const;

    std::shared_ptr<Mesh> _runtime;
    std::vector<std::shared_ptr<Material>> _overrides;
    mutable const Mesh* _modelMaterialsOf = nullptr;
    mutable std::vector<std::shared_ptr<Material>> _modelMaterials;
    mutable PropertyBlock _block;
    mutable bool _reported = false;
};
