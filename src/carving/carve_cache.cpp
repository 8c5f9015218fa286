/*
 * Builds each mesh's uncarved field once and hands out shared pointers to it, and looks up the
 * solid counts and birth surfaces that callers store beside it.
 */
#include "carving/carve_cache.h"

#include "carving/mesh_voxelizer.h"

CarveCache& CarveCache::Shared() {
    static CarveCache cache;
    return cache;
}

// A size of 0.002 rounds to 2000, so mesh 7 gives 2779 XOR 2000 = 3339. Clamping before the
// conversion keeps huge sizes defined.
int CarveCache::OriginalKey(int meshInstanceId, float size) {
    const double scaled = std::nearbyint(double(size * 1e6f));
    const int64_t rounded = scaled == scaled ? int64_t(std::clamp(scaled, -2147483648.0, 2147483647.0)) : 0;
    return int(uint32_t(meshInstanceId) * 397u ^ uint32_t(int32_t(rounded)));
}

std::shared_ptr<const CachedOriginal> CarveCache::GetOriginal(const SourceMesh& mesh, float minBand, float voxelSize,
                                                              int maxDimPerAxis) {
    const int key = OriginalKey(mesh.instanceId, voxelSize);
    if (const auto found = _originals.find(key); found != _originals.end()) return found->second;
    auto original = std::make_shared<CachedOriginal>();
    original->field = SdfField::Create(mesh.Bounds(), voxelSize, maxDimPerAxis, minBand);
    original->smoothNormals.assign(original->field.Values.size(), 0);
    MeshVoxelizer::Voxelize(mesh, original->field, original->smoothNormals);
    // Stored only once voxelizing has returned, so an exception leaves no half-built entry.
    _originals[key] = original;
    return original;
}

std::optional<CarveCache::SolidCounts> CarveCache::FindSolidCounts(const SolidKey& key) const {
    const auto found = _solidCounts.find(key);
    if (found == _solidCounts.end()) return std::nullopt;
    return found->second;
}

// The pointer leads into the map: storing other keys leaves it valid, `Clear` does not.
const PotatoBirth* CarveCache::FindBirth(const BirthKey& key) const {
    const auto found = _births.find(key);
    return found == _births.end() ? nullptr : &found->second;
}

void CarveCache::Clear() {
    _originals.clear();
    _solidCounts.clear();
    _births.clear();
}
