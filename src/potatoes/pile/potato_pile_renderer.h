// The great pile in a scene: its baked data, its store of potatoes and the drawing of what the camera sees.
#pragma once

#include "engine/render/draw_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/field_readers.h"
#include "potatoes/pile/data_only/pile_renderer_features.h"
#include "potatoes/pile/pile_drawer.h"
#include "potatoes/pile/potato_pile_store.h"

#include <memory>
#include <vector>

/// A mesh variant beyond variant 0: its pile meshes and material, the mesh and material of the live
/// potato it becomes, and its share of the baked records.
struct PileVariant {
    AssetRef<Mesh> mesh;                  ///< Near mesh; a variant without one is left out.
    AssetRef<Mesh> farMesh;               ///< Empty: the renderer's far mesh.
    AssetRef<Material> pileMaterial;      ///< Empty: variant 0's.
    AssetRef<Mesh> instanceMesh;          ///< Of the live potato; empty: the near mesh.
    AssetRef<Material> instanceMaterial;  ///< Of the live potato; empty: the live potato's own.
    float weight = 1;                     ///< 0: never dealt to baked records.
    RECORD(PileVariant, mesh, farMesh, pileMaterial, instanceMesh, instanceMaterial, weight)
};

/// Draws what each camera sees of the pile while it is enabled.
class PotatoPileRenderer : public Component, public DrawSource, public PileRendererFeatures {
public:
    AssetRef<PotatoPileData> data;
    AssetRef<Mesh> mesh;  ///< Variant 0's near mesh.
    AssetRef<Material> material;
    std::vector<PileVariant> variants;
    float baseWeight = 1;  ///< Share weight of variant 0.
    float hideBuriedBelow = 0.15f;
    float cellSize = 1.5f;
    AssetRef<Mesh> farMesh;
    float farDistance = 6;
    float impostorDistance = 15;
    AssetRef<Mesh> impostorMesh;
    AssetRef<Material> impostorMaterial;  ///< Empty: each variant's pile material.
    float thinDistance = 10;  ///< Beyond this (m) cells draw one potato in `thinStride`, `thinScaleBoost` as large.
    int thinStride = 3;
    float thinScaleBoost = 1.6f;
    float backFacing = -0.3f;      ///< Cells whose surface turns further from the eye are skipped; -1 draws all.
    float occlusionMargin = 0.1f;  ///< Metres; cells the heap hides by more are skipped; negative draws all.
    AUTHORED_EXTENDS(PotatoPileRenderer, PileRendererFeatures, data, mesh, material, variants, baseWeight,
                     hideBuriedBelow, cellSize, farMesh, farDistance, impostorDistance, impostorMesh, impostorMaterial,
                     thinDistance, thinStride, thinScaleBoost, backFacing, occlusionMargin)

    static constexpr int MaxVariants = PotatoPileStore::MaxVariants;

    /// The store; empty until the component wakes.
    PotatoPileStore& Store();
    int VariantCount() const { return 1 + static_cast<int>(_entries.size()); }
    /// Variant v's entry (1 to 7), or null.
    const PileVariant* VariantEntry(int v) const;
    const AssetRef<Mesh>& VariantMesh(int v) const;
    const Material* VariantPileMaterial(int v) const;
    /// The live potato's mesh and material; null for variant 0 and where the entry leaves them to the potato.
    const Mesh* VariantInstanceMesh(int v) const;
    const Material* VariantInstanceMaterial(int v) const;

    int DrawLayer() const override { return Owner().Layer(); }
    void CollectDraws(const CameraView& camera, IVec2 surface, DrawList& list) override;
    /// Potatoes drawn for the last camera: in cells it sees, not buried.
    int VisibleCount() const { return _visibleCount; }

private:
    void Wake() override;
    void Enabled() override { DrawSource::Join(*this); }
    void Disabled() override;

    std::vector<const PileVariant*> _entries;
    std::unique_ptr<PotatoPileStore> _store;
    std::vector<PileVariantLook> _looks;
    PileDrawer _drawer;
    int _visibleCount = 0;
};
