// The readouts of a body: metrics, skin islands, the blade ray and snapshots.
#include "carving/potato_body.h"

#include "carving/peel_settings.h"
#include "carving/sdf_raycaster.h"

// The peeled, waste and remaining readouts return these stored fractions, so this must follow
// every change of the counters.
void PotatoBody::UpdateMetrics() {
    _fractions = CarveMetrics::Compute(_counters, _current.VoxelVolume(), settings.wasteNormalizer);
}

float PotatoBody::LargestSkinIslandArea(double realTime) {
    if (!_initialized) return 0;
    if (_islandVersion == _fieldVersion) return _islandArea;
    // The version is -1 until the first count, so that one is never put off. Later calls within
    // the interval get the older area, even though the field has changed since.
    if (_islandVersion >= 0 && realTime - _islandTime < IslandRecountInterval) return _islandArea;
    _islandVersion = _fieldVersion;
    _islandTime = realTime;
    const int largest =
        CarveMetrics::LargestSkinIsland(_current, _original->field, _skinThickness, SkinSurfaceThreshold());
    // Volume divided by skin thickness gives area, and 1e4 turns m² into cm². At a 1.5 mm step and
    // 2 mm of skin, 1000 voxels are 3.375e-6 m³, or about 16.9 cm².
    _islandArea = _current.VoxelVolume() * float(largest) / _skinThickness * 1e4f;
    return _islandArea;
}

bool PotatoBody::IsPeeledClean(float threshold, double realTime) {
    // The cheap tests come first: islands are counted only when enough is peeled and a cap
    // applies.
    if (threshold > PeeledFraction()) return false;
    const float cap = PeelSettings::IslandCap(maxSkinIslandArea);
    return cap <= 0 || LargestSkinIslandArea(realTime) <= cap;
}

float PotatoBody::OriginalDepthAt(const Vec3& localPoint) const {
    if (!_initialized) return 0;
    const float value = _original->field.Sample(localPoint);
    return value < 0 ? -value : 0.0f;
}

bool PotatoBody::RaycastLocal(const Ray& localRay, float maxDistance, BladeSurfaceHit& hit) const {
    hit = {};
    if (!_initialized) return false;
    Vec3 point, normal;
    if (!SdfRaycaster::Raycast(_current, localRay.origin, localRay.direction, maxDistance, point, normal)) return false;
    const float step = _current.VoxelSize;
    // Never narrower than one voxel, even for a setting of 0; the default of 4 at a 1.5 mm step
    // gives 6 mm.
    const Vec3 smooth = _current.Gradient(point, std::max(step, step * settings.contactNormalStencilVoxels));
    // A zero gradient has no direction, so the raycaster's own normal stays.
    if (smooth != Vec3(0.0f)) normal = smooth;
    hit = {point, normal, Carve::Length(localRay.origin - point)};
    return true;
}

std::shared_ptr<CarveSnapshot> PotatoBody::ExportSnapshot() {
    if (!_initialized) return nullptr;
    // Exports with no change between them return the same object, which callers therefore share.
    if (_snapshotCache && _snapshotVersion == _fieldVersion) return _snapshotCache;
    auto snapshot = std::make_shared<CarveSnapshot>();
    // The bytes are encoded against the original field, and decoding needs that same field again.
    snapshot->Raw = CarveSnapshot::Encode(_current, _original->field);
    snapshot->Dims = _current.Dims;
    snapshot->VoxelSize = _current.VoxelSize;
    snapshot->BandClamp = _current.BandClamp;
    snapshot->VoxelSizeParam = settings.voxelSize;
    snapshot->MaxDimParam = settings.maxDimPerAxis;
    snapshot->RemovedSkinVoxels = _counters.removedSkinVoxels;
    snapshot->RemovedFleshVoxels = _counters.removedFleshVoxels;
    snapshot->SeveredVoxels = _counters.severedVoxels;
    _snapshotCache = snapshot;
    _snapshotVersion = _fieldVersion;
    return snapshot;
}

bool PotatoBody::ApplySnapshot(const CarveSnapshot& snapshot) {
    // Allows a tenth of a micrometre of difference; a value that is not finite never matches.
    const auto close = [](float a, float b) { return std::isfinite(a) && std::fabs(a - b) < 1e-7f; };
    if (!snapshot.IsValid() || snapshot.Dims != _current.Dims || !close(snapshot.VoxelSize, _current.VoxelSize) ||
        !close(snapshot.BandClamp, _current.BandClamp) || snapshot.RemovedSkinVoxels < 0 ||
        snapshot.RemovedFleshVoxels < 0 || snapshot.SeveredVoxels < 0)
        return false;
    // One byte per voxel. Unpacking goes to this buffer first, so that a failure returns before
    // the field or counters are touched.
    std::vector<uint8_t> bytes(_current.Values.size(), 0);
    if (!snapshot.Deflated.empty()) {
        if (!CarveSnapshot::Inflate(snapshot.Deflated, bytes)) return false;
    } else {
        if (snapshot.Raw.size() != bytes.size()) return false;
        bytes = snapshot.Raw;
    }
    CarveSnapshot::Decode(bytes, _original->field, _current);
    // Counters are held within the body's solid voxels, so that no sum of them can overflow.
    CarveCounters& c = _counters;
    // Order matters, since each limit subtracts the counts set before it. With 1000 solid voxels,
    // 200 of them skin, a snapshot's 250, 900 and 50 become 200, 800 and 0.
    c.removedSkinVoxels = std::min(c.totalSkinVoxels, snapshot.RemovedSkinVoxels);
    c.removedFleshVoxels = std::min(c.solidVoxels - c.removedSkinVoxels, snapshot.RemovedFleshVoxels);
    c.severedVoxels = std::min(c.solidVoxels - c.removedSkinVoxels - c.removedFleshVoxels, snapshot.SeveredVoxels);
    c.severedSkinVoxels = 0;
    c.removedRotVoxels = 0;
    // Loading leaves `_opCount` as it was, so this flag is what makes `HasBeenCut` true.
    _loadedCut = true;
    _snapshotCache.reset();
    ++_fieldVersion;
    // The whole field was rewritten, so there is no changed box to narrow the remesh to.
    _chunks.MarkAllDirty();
    UpdateMetrics();
    return true;
}

bool PotatoBody::ImportSnapshot(const CarveSnapshot& snapshot, double gameTime) {
    if (!_initialized || !ApplySnapshot(snapshot)) return false;
    // Leaves the pristine state first, so that the recook below uses the loaded shape. Mesh and
    // hull are rebuilt here at once, without waiting for `LateFrame` or the recook interval.
    EnsureOwnSurface();
    RemeshDirty();
    _remeshPending = false;
    RecookCollider(gameTime);
    return true;
}

size_t PotatoBody::MemoryBytes() const {
    size_t bytes = _current.Values.capacity() * sizeof(float) + _chunks.MemoryBytes() +
                   (_stampScratch.best.capacity() + _stampScratch.x.capacity()) * sizeof(float);
    // Counted twice: the working hull and the copy of it that the collider shows.
    if (_colliderMesh) bytes += (_colliderMesh->points.capacity() * sizeof(Vec3)) * 2;
    if (_snapshotCache) bytes += _snapshotCache->Raw.capacity() + _snapshotCache->Deflated.capacity();
    return bytes;
}
