// The carvable body of one potato on its scene object: a thin component over `PotatoBody` that carves in
// the potato's local space, remeshes late in the frame, and has the object's mesh renderer show the
// authored model until the first cut and the carved surface with its skin and flesh materials after it.
#pragma once

#include "carving/blade_surface.h"
#include "carving/potato_body.h"
#include "carving/potato_carve_state.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <vector>

class VoxelPotato : public Component, public IPotatoCarveState, public IBladeSurface {
public:
    /// Cut faces (sub-mesh 1); when empty, a flesh material is derived from the source material.
    AssetRef<Material> fleshMaterial;
    float voxelSize = 0.0015f;  ///< Requested step, mesh-local metres; grows for meshes that need it.
    int maxDimPerAxis = 128;
    float contactNormalStencilVoxels = 4;  ///< Half-width in voxels of the blade ray's reported normal.
    float depthReferenceBand = 0.025f;     ///< Metres below the surface that the field keeps exact.
    float wasteNormalizer = 0.5f;          ///< Share of the volume cut away as flesh at which waste reads 1.
    int colliderProxyDirections = 96;
    float colliderRecookInterval = 0.5f;  ///< Game-time seconds between collider rebuilds.
    AUTHORED(VoxelPotato, fleshMaterial, voxelSize, maxDimPerAxis, contactNormalStencilVoxels, depthReferenceBand,
             wasteNormalizer, colliderProxyDirections, colliderRecookInterval)

    /// Ignored once initialised; 0 or less keeps the current value.
    void ConfigureResolution(float size, int maxDim);
    /// Builds the body once from the model at `sourceMesh` (its path names it to the shell maps); later
    /// calls do nothing. A snapshot that does not fit is logged and the potato starts uncut. An uncut
    /// potato shows its model with `sourceMaterial`, or, when that is on the potato shader, with the skin
    /// material its carved surface will have.
    void Initialize(const AssetRef<Mesh>& sourceMesh, float skinThickness, std::shared_ptr<Material> fleshOverride,
                    std::shared_ptr<Material> sourceMaterial, const CarveSnapshot* snapshot = nullptr);
    bool IsInitialized() const { return _body.IsInitialized(); }
    /// `collider` turns convex and follows the body: it gets the birth hull while the potato is uncut,
    /// then the potato's own hull at most every `colliderRecookInterval` of game time. `holding` is the
    /// hull the collider was made with, which is then not handed to it a second time.
    void AttachCollider(MeshCollider& collider, const HullMesh* holding = nullptr);
    /// The hull the collider holds; none before one is attached or when no hull could be made.
    std::shared_ptr<const HullMesh> ColliderHull() const { return _body.ColliderHull(); }

    /// The potato is in hand and may be cut at any moment: the next late frame of an uncut potato makes
    /// ready the memory its first carved surface is assembled into, so that the cut's own frame does not
    /// wait for fresh pages.
    void PrepareToCut() { _prepareToCut = true; }
    /// True when the operation removed material; the surface follows in the late frame.
    bool ApplyBrush(const BrushOp& op, bool spawnChunks = false);
    float OriginalDepthAt(const Vec3& localPoint) const { return _body.OriginalDepthAt(localPoint); }
    float VoxelSize() const { return _body.VoxelSize(); }
    float SkinThickness() const { return _body.SkinThickness(); }
    /// cm² of skin a peeled potato may still show; 0 = no limit.
    float MaxSkinIslandArea() const { return _body.maxSkinIslandArea; }
    void SetMaxSkinIslandArea(float area) { _body.maxSkinIslandArea = area; }

    bool Raycast(const Ray& worldRay, float maxDistance, BladeSurfaceHit& hit) override;
    /// The same in the potato's local space, with the hit in local units.
    bool RaycastLocal(const Ray& localRay, float maxDistance, BladeSurfaceHit& hit);

    float PeeledFraction() const override { return _body.PeeledFraction(); }
    float WasteFraction() const override { return _body.WasteFraction(); }
    float RemainingFraction() const override { return _body.RemainingFraction(); }
    bool HasBeenCut() const override { return _body.HasBeenCut(); }
    float LargestSkinIslandArea() override;
    Event<float, float>& CoverageUpdated() override { return _coverageUpdated; }
    bool IsPeeledClean(float threshold) override;

    std::shared_ptr<CarveSnapshot> ExportSnapshot() { return _body.ExportSnapshot(); }
    /// Bytes this potato owns: its body's, and the carved surface's until the device has taken it.
    size_t MemoryBytes() const;
    const PotatoBody& Body() const { return _body; }

    /// The authored model while uncut, the carved surface (skin sub-mesh 0, flesh 1) after the first cut.
    const Mesh* ShownMesh() const;
    /// One material a sub-mesh of `ShownMesh`.
    std::span<const std::shared_ptr<Material>> ShownMaterials() const { return _shownMaterials; }
    /// Whether the carved surface shows with the potato's own two materials, which nothing else should
    /// replace.
    bool ShowsCarvedSurface() const { return _carved != nullptr && _skinMaterial != nullptr; }
    const std::shared_ptr<Material>& SkinMaterial() const { return _skinMaterial; }
    /// Sets the skin and the flesh materials of the carved surface from `sourceMaterial`.
    void ApplyMaterials(const std::shared_ptr<Material>& sourceMaterial);

    /// Forgets every shared carving cache; called when the application quits.
    static void DisposeCache();

private:
    void Wake() override;
    void LateFrame() override;
    void FindRenderer();
    void Show();
    void SyncSettings();
    void DressCarved();
    void UploadCarved();
    void ReadyFirstSurface();
    void ReportCoverage();
    void PublishHull(const std::shared_ptr<const HullMesh>& before);
    static void HookCacheCleanup();

    PotatoBody _body;
    AssetRef<Mesh> _sourceMesh;
    std::shared_ptr<Material> _authoredSource;
    std::shared_ptr<Material> _skinMaterial;
    std::shared_ptr<Mesh> _carved;
    /// What the next upload is assembled into; the first carved surface finds it made ready.
    CarveMesh _nextSurface;
    std::vector<Vec4> _nextDepths;
    bool _prepareToCut = false;
    std::vector<std::shared_ptr<Material>> _shownMaterials;
    Ref<MeshRenderer> _renderer;
    Ref<MeshCollider> _collider;
    Event<float, float> _coverageUpdated;
};
