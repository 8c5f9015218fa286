/*
 * Ties a carving body to the engine's renderer, collider, materials and coverage event. Initialize
 * has to come first and picks the mesh shown; a brush then changes only the body, and LateFrame
 * brings the result to the screen and the collider. `_carved` is null as long as the authored mesh
 * is shown, and several methods branch on it. UploadCarved fills `_nextSurface` and `_nextDepths`
 * and moves their lists into `_carved`.
 */
#include "carving/voxel_potato.h"

#include "engine/core/profiler.h"

#include "carving/potato_materials.h"
#include "carving/potato_shell_map_library.h"
#include "carving/source_mesh_cache.h"
#include "engine/core/time.h"
#include "engine/host/application.h"

namespace {

// One subscription serves all potatoes, so the shared caches are cleared once however many were
// initialized.
Subscription& CacheCleanup() {
    static Subscription subscription;
    return subscription;
}

}  // namespace

// Has an effect only before Initialize; a value of zero or less leaves that setting as it was.
void VoxelPotato::ConfigureResolution(float size, int maxDim) {
    if (IsInitialized()) return;
    if (size > 0) voxelSize = size;
    if (maxDim > 0) maxDimPerAxis = maxDim;
}

void VoxelPotato::SyncSettings() {
    // The values are matched by position, so their order must follow the fields of the body's
    // settings.
    _body.settings = {voxelSize,       maxDimPerAxis,           contactNormalStencilVoxels, depthReferenceBand,
                      wasteNormalizer, colliderProxyDirections, colliderRecookInterval};
}

void VoxelPotato::Initialize(const AssetRef<Mesh>& sourceMesh, float skinThickness,
                             std::shared_ptr<Material> fleshOverride, std::shared_ptr<Material> sourceMaterial,
                             const CarveSnapshot* snapshot) {
    if (IsInitialized() || !sourceMesh) return;
    HookCacheCleanup();
    if (!_renderer) FindRenderer();
    if (fleshOverride) fleshMaterial = AssetRef<Material>(std::move(fleshOverride), {}, 0);
    _authoredSource = std::move(sourceMaterial);
    _sourceMesh = sourceMesh;
    // Without a source material the list is empty, and Show then leaves the renderer's materials
    // alone.
    _shownMaterials.assign(_authoredSource ? 1 : 0, _authoredSource);
    SyncSettings();
    _body.Initialize(SourceMeshCache::For(*sourceMesh), skinThickness, snapshot, Time::Now());
    // A model drawn with the potato shader shows the very skin material of its carved surface from the
    // start, so that the first cut changes nothing on screen but the cut.
    if (_authoredSource && _authoredSource->GetShader()->Name() == PotatoMaterials::ShaderName) {
        _shownMaterials = {PotatoMaterials::For(_sourceMesh.Path(), _authoredSource, fleshMaterial.Shared(),
                                                PotatoShellMapLibrary::Shared())
                               .skin};
    }
    // The upload has to precede Show, which chooses the mesh by `_carved`.
    if (!_body.ShowsAuthoredMesh()) {
        UploadCarved();
        DressCarved();
        ReportCoverage();
    }
    Show();
}

void VoxelPotato::Wake() { FindRenderer(); }

void VoxelPotato::FindRenderer() { _renderer = GetComponent<MeshRenderer>(); }

void VoxelPotato::Show() {
    MeshRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    if (!_carved) renderer->mesh = _sourceMesh;
    renderer->SetRuntimeMesh(_carved);
    for (size_t sub = 0; sub < _shownMaterials.size(); ++sub) renderer->SetMaterial(int(sub), _shownMaterials[sub]);
}

void VoxelPotato::AttachCollider(MeshCollider& collider, const HullMesh* holding) {
    _collider = collider;
    collider.convex = true;
    _body.AttachCollider(Time::Now());
    const auto hull = _body.ColliderHull();
    // If the collider already holds this very hull, it is passed as the previous one and
    // PublishHull skips setting it; otherwise null makes any hull count as new.
    PublishHull(hull && hull.get() == holding ? hull : nullptr);
}

// The surface is not uploaded here; LateFrame does that once for all brushes applied before it.
bool VoxelPotato::ApplyBrush(const BrushOp& op, bool spawnChunks) {
    if (!_body.ApplyBrush(op, spawnChunks)) return false;
    ReportCoverage();
    return true;
}

bool VoxelPotato::Raycast(const Ray& worldRay, float maxDistance, BladeSurfaceHit& hit) {
    hit = {};
    if (!IsInitialized()) return false;
    const SceneObject& object = Owner();
    // One factor converts every distance: a scale that is not uniform is not corrected for.
    const float scale = std::max(std::fabs(object.LossyScale().x), 1e-4f);
    const Ray local{object.InverseTransformPoint(worldRay.origin),
                    Carve::NormalizedIfLonger(object.InverseTransformDirection(worldRay.direction), 1e-5f)};
    BladeSurfaceHit localHit;
    // At scale 2, a limit of 10 becomes 5 in local units and a local hit at 3 is reported as 6; on
    // a miss `hit` stays cleared.
    if (!RaycastLocal(local, maxDistance / scale, localHit)) return false;
    hit.Point = object.TransformPoint(localHit.Point);
    hit.Normal = Carve::NormalizedIfLonger(object.TransformDirection(localHit.Normal), 1e-5f);
    hit.Distance = scale * localHit.Distance;
    return true;
}

bool VoxelPotato::RaycastLocal(const Ray& localRay, float maxDistance, BladeSurfaceHit& hit) {
    // Copied before each ray, so a changed stencil takes effect at once, without SyncSettings.
    _body.settings.contactNormalStencilVoxels = contactNormalStencilVoxels;
    return _body.RaycastLocal(localRay, maxDistance, hit);
}

float VoxelPotato::LargestSkinIslandArea() { return _body.LargestSkinIslandArea(Time::RealNow()); }

bool VoxelPotato::IsPeeledClean(float threshold) { return _body.IsPeeledClean(threshold, Time::RealNow()); }

size_t VoxelPotato::MemoryBytes() const {
    return _body.MemoryBytes() + (_carved ? _carved->HeldBytes() : 0) + _nextSurface.MemoryBytes() +
           _nextDepths.capacity() * sizeof(Vec4);
}

const Mesh* VoxelPotato::ShownMesh() const { return _carved ? _carved.get() : _sourceMesh.Get(); }

void VoxelPotato::ApplyMaterials(const std::shared_ptr<Material>& sourceMaterial) {
    const PotatoMaterials::Pair pair = PotatoMaterials::For(_sourceMesh.Path(), sourceMaterial, fleshMaterial.Shared(),
                                                            PotatoShellMapLibrary::Shared());
    _skinMaterial = pair.skin;
    // The authored mesh keeps its materials; the pair, in sub-mesh order, is shown only on a
    // carved surface.
    if (_carved) _shownMaterials = {pair.skin, pair.flesh};
    Show();
}

void VoxelPotato::LateFrame() {
    ProfileScope sample("Carve.Surface");
    // Taken before the body's step, so that PublishHull can tell a new hull by its address;
    // holding it also keeps that address from being reused.
    const auto hull = _body.ColliderHull();
    if (_body.LateFrame(Time::Now())) {
        UploadCarved();
        Show();
    }
    DressCarved();
    PublishHull(hull);
    if (_prepareToCut && !_carved) ReadyFirstSurface();
}

void VoxelPotato::ReadyFirstSurface() {
    _prepareToCut = false;
    // The birth surface is what the first cut's surface mostly is: assembling it once touches every page
    // the cut will write, and a little room is kept for the vertices the cut adds.
    CarveMesh& next = _nextSurface;
    // A twentieth more than now: 10000 vertices reserve room for 10500.
    const size_t vertices = size_t(_body.Chunks().TotalVertexCount()) * 21 / 20;
    next.positions.reserve(vertices);
    next.normals.reserve(vertices);
    next.depths.reserve(vertices);
    _body.AssembleSurface(next);
    next.skinIndices.reserve(next.skinIndices.size() * 21 / 20);
    // Flesh may be empty before the first cut, when a twentieth more would still be nothing; the
    // fixed 4096 gives it room.
    next.fleshIndices.reserve(next.fleshIndices.size() * 21 / 20 + 4096);
    _nextDepths.assign(next.positions.size(), Vec4(0));
    _nextDepths.reserve(vertices);
}

void VoxelPotato::DressCarved() {
    // Until the materials are made (a build without the potato shader fails here every frame), the
    // carved surface shows with none.
    if (_carved && _shownMaterials.empty()) ApplyMaterials(_authoredSource);
}

void VoxelPotato::UploadCarved() {
    ProfileScope sample("Carve.Upload");
    CarveMesh& surface = _nextSurface;
    _body.AssembleSurface(surface);
    if (!_carved) {
        _carved = std::make_shared<Mesh>(surface.name);
        _carved->MarkDynamic();
        // The body keeps the surface it meshed; nothing reads this copy but the device.
        _carved->SetReleasedAfterUpload(true);
        // An empty list makes DressCarved fetch the skin and flesh pair for the new mesh.
        _shownMaterials.clear();
    }
    std::vector<Vec4>& depths = _nextDepths;
    depths.clear();
    // The depth goes into the last component of uv1; the other three stay zero.
    for (float depth : surface.depths) depths.emplace_back(0, 0, 0, depth);
    _carved->Clear();
    _carved->SetPositions(std::move(surface.positions));
    _carved->SetNormals(std::move(surface.normals));
    _carved->SetUv1(std::move(depths));
    _carved->SetTriangles(0, std::move(surface.skinIndices));
    _carved->SetTriangles(1, std::move(surface.fleshIndices));
    // The moves above took only the lists, so the bounds can still be read; the next assembly
    // fills the lists again.
    _carved->SetBounds({surface.bounds.min, surface.bounds.max});
}

void VoxelPotato::ReportCoverage() { _coverageUpdated.Raise(PeeledFraction(), WasteFraction()); }

void VoxelPotato::PublishHull(const std::shared_ptr<const HullMesh>& before) {
    ProfileScope sample("Carve.Publish");
    const auto now = _body.ColliderHull();
    if (now && now != before && _collider) _collider->SetGeometry(now->points, now->triangles);
}

void VoxelPotato::HookCacheCleanup() {
    Application* application = Application::Current();
    // Without an application nothing is hooked, and the next potato to initialize tries again.
    if (CacheCleanup().Active() || !application) return;
    CacheCleanup() = application->Quitting().Subscribe(&VoxelPotato::DisposeCache);
}

void VoxelPotato::DisposeCache() {
    CarveCache::Shared().Clear();
    SourceMeshCache::Clear();
    // Lets a potato of a later application subscribe again.
    CacheCleanup().Reset();
}
