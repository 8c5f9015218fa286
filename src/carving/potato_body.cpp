/*
 * Keeps a private copy of a cached original distance field and cuts into the copy, so that
 * comparing the two tells what was removed. A new body borrows its birth chunks and hull from the
 * cache. A brush changes the field and counters and marks chunks dirty; the late-frame step does
 * the meshing and the hull, so that several cuts in one frame share one remesh. Until its first
 * own remesh the body shows the shared birth surface.
 */
#include "carving/potato_body.h"

#include "engine/core/log.h"
#include "engine/core/profiler.h"

#include <stdexcept>

namespace {

// The distance pass reads positions through these indices unchecked, so they are tested before any
// field is built.
bool IndicesInRange(const SourceMesh& mesh) {
    for (uint32_t index : mesh.indices)
        if (index >= mesh.positions.size()) return false;
    return mesh.indices.size() % 3 == 0;
}

bool IsFiniteOp(const BrushOp& op) {
    if (!std::isfinite(op.Radius) || !Carve::IsFinite(op.AffectedMin) || !Carve::IsFinite(op.AffectedMax)) return false;
    for (const Vec3& p : op.PointsLocal)
        if (!Carve::IsFinite(p)) return false;
    for (const Vec4& r : op.RightsLocal)
        if (!Carve::IsFinite(Vec3(r)) || !std::isfinite(r.w)) return false;
    return true;
}

}  // namespace

// `ExportSnapshot` writes these two settings beside the field, so they must stay the ones the
// field was built with.
void PotatoBody::ConfigureResolution(float size, int maxDim) {
    if (_initialized) return;
    if (size > 0) settings.voxelSize = size;
    if (maxDim > 0) settings.maxDimPerAxis = maxDim;
}

void PotatoBody::Initialize(std::shared_ptr<const SourceMesh> mesh, float skinThickness, const CarveSnapshot* snapshot,
                            double gameTime) {
    if (_initialized || !mesh) return;
    if (!IndicesInRange(*mesh)) throw std::invalid_argument("The potato mesh has triangle indices out of range.");
    _sourceMesh = mesh;
    InitializeField(*mesh, skinThickness);
    UpdateMetrics();
    // Bodies share birth data when mesh, step and skin threshold agree, the threshold rounded to
    // whole micrometres: 0.00125 m gives 1250.
    const CarveCache::BirthKey key{CarveCache::OriginalKey(mesh->instanceId, _current.VoxelSize),
                                   Carve::RoundToInt(SkinSurfaceThreshold() * 1e6f), 0};
    if (!_cache.FindBirth(key)) CreateBirth(key);
    const PotatoBirth& birth = *_cache.FindBirth(key);
    _chunks.Borrow(*birth.chunks);
    _sharedHull = birth.hull;
    _birthPristine = true;
    // Set before the import, which refuses a body that is not initialised.
    _initialized = true;
    if (snapshot && !ImportSnapshot(*snapshot, gameTime))
        Log::Warning("Potato carve snapshot does not match the regenerated field.");
}

void PotatoBody::InitializeField(const SourceMesh& mesh, float skinThickness) {
    _skinThickness = std::max(skinThickness, 1e-4f);
    // The band reaches at least one voxel below the skin, so that the cap does not hide where skin
    // ends. With the default settings and 2 mm of skin this is max(0.025, 0.0035) = 0.025.
    const float minBand = std::max(settings.depthReferenceBand, _skinThickness + settings.voxelSize);
    _original = _cache.GetOriginal(mesh, minBand, settings.voxelSize, settings.maxDimPerAxis);
    _current = _original->field;
    const CarveCache::SolidKey key{CarveCache::OriginalKey(mesh.instanceId, _current.VoxelSize),
                                   Carve::RoundToInt(_skinThickness * 1e7f)};
    std::optional<CarveCache::SolidCounts> counts = _cache.FindSolidCounts(key);
    if (!counts) {
        counts = CarveCache::SolidCounts{};
        for (float value : _current.Values) {
            // Negative is inside. With 2 mm of skin, a value of -0.001 counts as solid and skin,
            // -0.003 as solid only.
            if (value >= 0) continue;
            ++counts->solid;
            if (value > -_skinThickness) ++counts->skin;
        }
        _cache.StoreSolidCounts(key, *counts);
    }
    _counters.solidVoxels = counts->solid;
    _counters.totalSkinVoxels = counts->skin;
}

void PotatoBody::CreateBirth(const CarveCache::BirthKey& key) {
    auto chunks = std::make_shared<VoxelChunkSet>();
    chunks->Initialize(_current);
    chunks->MarkAllDirty();
    chunks->RebuildDirty(Inputs());
    auto hull = std::make_shared<HullMesh>();
    const bool built = chunks->BuildHull(settings.colliderProxyDirections, *hull);
    // A hull that could not be built is stored as null; `RecookCollider` then builds one from the
    // body's own chunks.
    _cache.StoreBirth(key, {chunks, built ? hull : nullptr});
}

// Half a voxel less than the skin, but at least 0.35 of it, so that coarse voxels cannot push the
// threshold to zero or below. For 2 mm of skin, a step of 1.5 mm gives 1.25 mm; a step of 3 mm
// would give 0.5 mm, so 0.7 mm is used.
float PotatoBody::SkinSurfaceThreshold() const {
    const float first = _skinThickness - 0.5f * _current.VoxelSize, second = 0.35f * _skinThickness;
    return second > first ? second : first;
}

SurfaceInputs PotatoBody::Inputs() const {
    return {_current, _original->field, SkinSurfaceThreshold(), _original->smoothNormals};
}

// One way: nothing turns a body back to pristine. It must run before `RecookCollider`, which would
// otherwise hand out the uncut hull.
void PotatoBody::EnsureOwnSurface() {
    _ownSurface = true;
    _birthPristine = false;
}

void PotatoBody::RemeshDirty() {
    ProfileScope sample("Carve.Remesh");
    _chunks.RebuildDirty(Inputs());
}

CarveMesh PotatoBody::Surface() const {
    CarveMesh surface;
    AssembleSurface(surface);
    return surface;
}

void PotatoBody::AssembleSurface(CarveMesh& surface) const {
    if (!_initialized) {
        surface = {};
        return;
    }
    surface.name = _ownSurface ? "Potato carved surface" : "Potato birth surface";
    _chunks.ApplyToMesh(surface);
}

bool PotatoBody::ApplyBrush(const BrushOp& op, bool spawnChunks) {
    if (!_initialized || !op.IsValid() || !IsFiniteOp(op)) return false;
    if (spawnChunks || (op.Kind != BrushOp::KindSweptSphere && op.Kind != BrushOp::KindSerratedLens))
        throw std::invalid_argument("Only connected carving is restored.");
    ProfileScope sample("Carve.Stamp");
    IVec3 boxMin, boxMax;
    BrushStamp::ComputeDirtyBox(_current, op.AffectedBounds(), boxMin, boxMax);
    // The changed range starts inside out, hence empty, and is read only once the count shows that
    // a voxel changed.
    IVec3 changedMin = boxMax, changedMax = boxMin;
    const StampCounts counts = BrushStamp::Stamp(_current, _original->field, op, _skinThickness, boxMin, boxMax,
                                                 changedMin, changedMax, _stampScratch);
    if (counts.changed == 0) return false;
    _counters.removedSkinVoxels += counts.skinRemoved;
    _counters.removedFleshVoxels += counts.fleshRemoved;
    ++_opCount;
    // Outdates the cached snapshot and island area, which both remember the version they were made
    // from.
    ++_fieldVersion;
    _chunks.MarkChanged(changedMin, changedMax);
    _remeshPending = true;
    UpdateMetrics();
    return true;
}

bool PotatoBody::LateFrame(double gameTime) {
    const bool remeshed = _remeshPending;
    if (_remeshPending) {
        EnsureOwnSurface();
        RemeshDirty();
        _remeshPending = false;
        // Without a collider no refresh is kept waiting, since `AttachCollider` asks for the hull
        // itself.
        _colliderRefreshPending = _hasCollider;
    }
    // Runs after the remesh because the hull is built from the chunks' vertices. With an interval
    // of 0.5 s and a rebuild at 10.0, a cut remeshed at 10.2 stays pending until the first call at
    // 10.5 or later.
    if (_colliderRefreshPending && _hasCollider && gameTime - _lastRecookTime >= settings.colliderRecookInterval) {
        _colliderRefreshPending = false;
        RecookCollider(gameTime);
    }
    return remeshed;
}

void PotatoBody::AttachCollider(double gameTime) {
    _hasCollider = true;
    _colliderRefreshPending = false;
    if (_initialized) RecookCollider(gameTime);
}

bool PotatoBody::BuildHull() {
    // The chunks hold the vertices of the last assembled surface, part by part.
    ProfileScope sample("Carve.Hull");
    if (!_colliderMesh) _colliderMesh = std::make_shared<HullMesh>();
    return _chunks.BuildHull(settings.colliderProxyDirections, *_colliderMesh);
}

void PotatoBody::RecookCollider(double gameTime) {
    if (!_hasCollider) return;
    // The shared hull costs no rebuild, so the recook time stays untouched and the first cut does
    // not have to wait for the interval.
    if (_birthPristine && _sharedHull) {
        _colliderShown = _sharedHull;
        return;
    }
    // When no hull can be built, the collider keeps the one it had.
    if (!BuildHull()) return;
    // A fresh copy, so that a holder of the previous hull sees it change as a new object.
    _colliderShown = std::make_shared<HullMesh>(*_colliderMesh);
    _lastRecookTime = gameTime;
}
