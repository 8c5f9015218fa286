// The potato's look and its carvable body: variants, the rest capsule, rim, frost and scorch.
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "potatoes/peeling/potato_instance.h"

#include <cmath>

namespace {

// Caps only the automatic raise in CarveMaxDimFor; an authored limit above 512 still stands.
constexpr int32_t LargestCarveDim = 512;

float LargestSize(const Mesh& mesh) {
    const Vec3 size = mesh.GetBounds().max - mesh.GetBounds().min;
    return std::max({size.x, size.y, size.z});
}

}  // namespace

// Creates the tracker on first use and returns the same one while `_tracker` is kept.
PeelSpawnTracker& PotatoInstance::EnsureTracker() {
    if (!_tracker) _tracker = std::make_unique<PeelSpawnTracker>(TrackerCellSize);
    return *_tracker;
}

// Returns the carve body, building it on the first call. `_voxel` marks that a body is in use:
// while it is set, ApplyVariant and ShowResting refuse to change the look and LiesResting is
// false. With a body already in place, `snapshot` is ignored.
VoxelPotato& PotatoInstance::EnsureCarveable(const CarveSnapshot* snapshot) {
    EnsureTracker();
    if (VoxelPotato* voxel = _voxel.Get()) {
        voxel->Initialize(_restMesh, SkinThickness(), fleshMaterial.Shared(), _baseMaterial);
        return *voxel;
    }
    // A body left over from before a reset is already built for another carve: start a fresh one.
    VoxelPotato* voxel = GetComponent<VoxelPotato>();
    if (!voxel || voxel->IsInitialized()) voxel = &Owner().AddComponent<VoxelPotato>();
    // Initialize takes neither the resolution nor the island limit as an argument, so both are set
    // on the body first.
    voxel->ConfigureResolution(carveVoxelSize,
                               CarveMaxDimFor(_restMesh.Get(), _authoredMesh.Get(), carveMaxDimPerAxis));
    voxel->SetMaxSkinIslandArea(maxSkinIslandArea);
    voxel->Initialize(_restMesh, SkinThickness(), fleshMaterial.Shared(), _baseMaterial, snapshot);
    // Stored only once the body is initialized, so the checks on `_voxel` elsewhere don't see a
    // half-built one.
    _voxel = voxel;
    if (MeshCollider* peel = PeelCollider()) voxel->AttachCollider(*peel);
    return *voxel;
}

// A null material, or one without the property, gives the default thickness.
float PotatoInstance::SkinThicknessOf(const Material* material) {
    constexpr const char* Property = "_SkinThickness";
    return material && material->HasProperty(Property) ? material->GetFloat(Property) : DefaultSkinThickness;
}

// Raises the per-axis cell limit in proportion when a variant is larger than the authored mesh, so
// the bigger body isn't forced into coarser cells. With a limit of 64, an authored size of 2 and a
// variant size of 3, the result is 96.
int32_t PotatoInstance::CarveMaxDimFor(const Mesh* mesh, const Mesh* authored, int32_t authoredMaxDim) {
    if (!mesh || !authored || authoredMaxDim < 1 || mesh == authored) return authoredMaxDim;
    const float m = LargestSize(*mesh), a = LargestSize(*authored);
    // A nearly flat or empty authored mesh would make the ratio meaningless, and a smaller variant
    // keeps the authored limit: it is never lowered here.
    if (a <= 0.00001f || m <= a) return authoredMaxDim;
    const auto scaled = static_cast<int32_t>(std::ceil(m * static_cast<float>(authoredMaxDim) / a));
    // The upper bound is at least `authoredMaxDim`, as std::clamp needs its low bound not to
    // exceed its high one. An authored limit of 600 therefore stays 600.
    return std::clamp(scaled, authoredMaxDim, std::max(authoredMaxDim, LargestCarveDim));
}

// Uses the template's own mesh and first material. That mesh then counts as both rest and authored
// mesh, so the template's cell limit applies unscaled.
void PotatoInstance::PrewarmCarve(const PotatoInstance& potatoTemplate) {
    const MeshRenderer* renderer = potatoTemplate.GetComponent<MeshRenderer>();
    if (!renderer) return;
    PrewarmCarve(potatoTemplate, renderer->mesh,
                 renderer->materials.empty() ? nullptr : renderer->materials[0].Shared());
}

// Builds a throwaway carve body with the settings a potato of this template would use for
// `restMesh`, then destroys it. The template itself is only read. Does nothing without a mesh, a
// material or a renderer on the template.
void PotatoInstance::PrewarmCarve(const PotatoInstance& potatoTemplate, const AssetRef<Mesh>& restMesh,
                                  const std::shared_ptr<Material>& baseMaterial) {
    const MeshRenderer* renderer = potatoTemplate.GetComponent<MeshRenderer>();
    if (!restMesh || !baseMaterial || !renderer) return;
    World& world = World::Current();
    SceneObject& temporary = world.CreateInactiveObject("PotatoCarvePrewarm", world.ActiveScene(), nullptr);
    // The destructor removes the temporary object however the function is left, an exception
    // included.
    struct Cleanup {
        World& world;
        SceneObject& object;
        ~Cleanup() { world.DestroyImmediate(object); }
    } cleanup{world, temporary};
    VoxelPotato& body = temporary.AddComponent<VoxelPotato>();
    body.ConfigureResolution(potatoTemplate.carveVoxelSize,
                             CarveMaxDimFor(restMesh.Get(), renderer->mesh.Get(), potatoTemplate.carveMaxDimPerAxis));
    body.Initialize(restMesh, SkinThicknessOf(baseMaterial.get()), potatoTemplate.fleshMaterial.Shared(), baseMaterial);
}

// Swaps mesh, material and rest collider to a variant; a null mesh or material falls back to the
// authored one.
void PotatoInstance::ApplyVariant(int32_t variant, const AssetRef<Mesh>& mesh,
                                  const std::shared_ptr<Material>& material) {
    FindParts();
    // Checked before any field changes: a potato with a carve body keeps the variant, mesh and
    // material that the body was built from.
    if (_voxel) return;
    _variant = variant;
    _restMesh = mesh ? mesh : _authoredMesh;
    _baseMaterial = material ? material : _authoredMaterial;
    ShowRestLook(RestMaterial());
    ::Collider* rest = RestCollider();
    if (auto* meshCollider = dynamic_cast<MeshCollider*>(rest); meshCollider && _restMesh) {
        const Mesh& shown = *_restMesh;
        // A mesh without submeshes has no triangle list 0 to read, so the collider then keeps its
        // former shape.
        if (shown.SubMeshCount() > 0) meshCollider->SetGeometry(shown.Positions(), shown.Triangles(0));
    } else if (dynamic_cast<CapsuleCollider*>(rest)) {
        FitRestCapsule(_restMesh.Get());
    }
}

// Fits the capsule to the mesh's bounds, or puts the authored shape back when the mesh is null.
// Other collider types are left alone.
void PotatoInstance::FitRestCapsule(const Mesh* variantMesh) {
    auto* capsule = dynamic_cast<CapsuleCollider*>(RestCollider());
    if (!capsule) return;
    // Saved once, before the first overwrite. Saving on a later call would take a variant's fit
    // for the authored shape.
    if (!_authoredCapsule)
        _authoredCapsule = Capsule{capsule->center, capsule->radius, capsule->height, capsule->direction};
    if (!variantMesh) {
        capsule->center = _authoredCapsule->center;
        capsule->radius = _authoredCapsule->radius;
        capsule->height = _authoredCapsule->height;
        capsule->direction = _authoredCapsule->direction;
    } else {
        const Bounds& bounds = variantMesh->GetBounds();
        const Vec3 size = bounds.max - bounds.min;
        // The capsule runs along the longest side; on a tie x wins over y, and y over z.
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
        capsule->center = bounds.Center();
        // The mean of the two shorter sides is the diameter, hence a quarter of their sum. Sides
        // of 4, 2 and 3 give axis 0, height 4 and radius 1.25.
        capsule->radius = (size[(axis + 1) % 3] + size[(axis + 2) % 3]) / 4;
        capsule->height = size[axis];
        capsule->direction = axis;
    }
    capsule->Refresh();
}

// Overrides the mesh shown at rest without touching `_restMesh`, which the carve body is built
// from. A null mesh ends the override.
void PotatoInstance::ShowResting(const AssetRef<Mesh>& restingMesh) {
    FindParts();
    if (_voxel) return;
    _restingMesh = restingMesh;
    ShowRestLook(RestMaterial());
}

// True for a kinematic body that is neither held nor carried and has no carve body; without a
// rigid body it is false.
bool PotatoInstance::LiesResting() const {
    const RigidBody* body = _body.Get();
    return body && body->IsKinematic() && !_isHeld && !_isCarried && !_voxel;
}

// Clears the runtime mesh and the second material slot along with setting the rest look, so
// nothing of a carved surface stays on the renderer.
void PotatoInstance::ShowRestLook(const std::shared_ptr<Material>& material) {
    MeshRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->mesh = _restingMesh ? _restingMesh : _restMesh;
    renderer->SetRuntimeMesh(nullptr);
    renderer->SetMaterial(0, material);
    renderer->SetMaterial(1, nullptr);
}

// The rim material replaces only the authored material. A potato with a variant's material keeps
// it even while the rim is on, as the swap would hide the variant.
std::shared_ptr<Material> PotatoInstance::RestMaterial() const {
    return _rimOn && rimMaterial && _baseMaterial == _authoredMaterial ? rimMaterial.Shared() : _baseMaterial;
}

void PotatoInstance::SetRim(bool on) {
    MeshRenderer* renderer = _renderer.Get();
    if (!renderer || !rimMaterial) return;
    // Recorded even when a cut surface blocks the swap below, so RestMaterial gives the right
    // answer the next time the rest look is shown.
    _rimOn = on;
    // A cut potato shows its skin and flesh pair; one material in their place would hide the flesh.
    if (_voxel && _voxel->ShowsCarvedSurface()) return;
    renderer->SetMaterial(0, RestMaterial());
}

void PotatoInstance::SetFrost(float frost) {
    // The clamped value is kept in the field, so it survives a missing renderer and PushFrost can
    // send it again.
    _frost = Math::Clamp01(frost);
    PushFrost();
}

void PotatoInstance::PushFrost() {
    if (MeshRenderer* renderer = _renderer.Get()) renderer->Properties().SetFloat("_Frost", _frost);
}

void PotatoInstance::SetChar(float value) {
    _char = Math::Clamp01(value);
    if (MeshRenderer* renderer = _renderer.Get()) renderer->Properties().SetFloat("_Char", _char);
}

// One signed value drives both looks: 0.4 gives frost 0.4 and char 0, while -0.4 gives frost 0,
// through SetFrost's clamp, and char 0.4.
void PotatoInstance::ApplyPileTint(float value) {
    SetFrost(value);
    SetChar(std::max(0.0f, -value));
}
