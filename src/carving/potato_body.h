// The carvable body of one potato without its scene object: fields, chunks, counters, snapshot and
// collider hull. The potato's component wraps it thinly.
#pragma once

#include "carving/blade_surface.h"
#include "carving/brush_stamp.h"
#include "carving/carve_cache.h"
#include "carving/carve_metrics.h"
#include "carving/carve_snapshot.h"

#include <limits>
#include <memory>

/// Tuning of a body; authored on the potato's component.
struct PotatoBodySettings {
    float voxelSize = 0.0015f;  ///< Requested step, mesh-local metres; grows for meshes that need it.
    int maxDimPerAxis = 128;
    float contactNormalStencilVoxels = 4;  ///< Half-width in voxels of the blade ray's reported normal.
    float depthReferenceBand = 0.025f;     ///< Metres below the surface that the field keeps exact.
    float wasteNormalizer = 0.5f;
    int colliderProxyDirections = 96;
    float colliderRecookInterval = 0.5f;  ///< Game-time seconds between collider rebuilds.
};

class PotatoBody {
public:
    static constexpr float IslandRecountInterval = 0.15f;  ///< Real-time seconds.

    explicit PotatoBody(CarveCache& cache = CarveCache::Shared()) : _cache(cache) {}
    PotatoBody(const PotatoBody&) = delete;
    PotatoBody& operator=(const PotatoBody&) = delete;

    PotatoBodySettings settings;
    float maxSkinIslandArea = 0;  ///< cm² of skin a peeled potato may still show; 0 = no limit.

    /// Ignored once initialised; a value of 0 or less keeps the current one.
    void ConfigureResolution(float size, int maxDim);
    /// Builds the body once from `mesh`; later calls do nothing. A snapshot that does not fit the field
    /// is logged and the potato starts uncut. Throws std::invalid_argument for a mesh whose indices are
    /// out of range.
    void Initialize(std::shared_ptr<const SourceMesh> mesh, float skinThickness,
                    const CarveSnapshot* snapshot = nullptr, double gameTime = 0);
    bool IsInitialized() const { return _initialized; }

    /// True when the operation removed material. Operations that are invalid or not finite change
    /// nothing; other kinds than the two lenses, or severed pieces, throw std::invalid_argument.
    bool ApplyBrush(const BrushOp& op, bool spawnChunks = false);
    /// The late-frame step: remeshes once whatever arrived this frame, then rebuilds the collider hull
    /// when due. True when the mesh was rebuilt.
    bool LateFrame(double gameTime);
    /// A collider now follows this body; it gets its hull at once when the body is initialised.
    void AttachCollider(double gameTime);

    float PeeledFraction() const { return _fractions.peeled; }
    float WasteFraction() const { return _fractions.waste; }
    float RemainingFraction() const { return _fractions.remaining; }
    bool HasBeenCut() const { return _opCount > 0 || _loadedCut; }
    /// cm²; recounted at most every `IslandRecountInterval` while the field changes.
    float LargestSkinIslandArea(double realTime);
    bool IsPeeledClean(float threshold, double realTime);
    const CarveCounters& Counters() const { return _counters; }

    /// Depth below the uncarved surface, metres; 0 outside it or before `Initialize`.
    float OriginalDepthAt(const Vec3& localPoint) const;
    float VoxelSize() const { return _initialized ? _current.VoxelSize : 0.0f; }
    float SkinThickness() const { return _skinThickness; }
    /// Depth below the original surface above which a surface point still counts as skin.
    float SkinSurfaceThreshold() const;
    /// The blade's ray in the potato's local space; the normal is smoothed over the stencil.
    bool RaycastLocal(const Ray& localRay, float maxDistance, BladeSurfaceHit& hit) const;

    /// The snapshot of the current carve, kept (compressed or not) until the field changes again.
    std::shared_ptr<CarveSnapshot> ExportSnapshot();
    /// Lays a snapshot over the field and shows it at once; false, with the body unchanged, when it does
    /// not fit.
    bool ImportSnapshot(const CarveSnapshot& snapshot, double gameTime = 0);

    /// The surface to draw, assembled afresh from the chunks: the shared birth surface while uncut (when
    /// the authored model shows), then the body's own. The body keeps only its chunks, so that one
    /// assembly a remesh goes straight to whoever draws it.
    CarveMesh Surface() const;
    /// The same surface, assembled into the memory `surface` holds when it has room.
    void AssembleSurface(CarveMesh& surface) const;
    bool ShowsAuthoredMesh() const { return _initialized && !_ownSurface; }
    /// The hull the attached collider holds; none before the first rebuild.
    std::shared_ptr<const HullMesh> ColliderHull() const { return _colliderShown; }
    /// The shared birth hull while the body is uncut, which a collider attached now gets at once.
    std::shared_ptr<const HullMesh> PristineHull() const { return _birthPristine ? _sharedHull : nullptr; }
    const SdfField& Current() const { return _current; }
    const SdfField& Original() const { return _original->field; }
    const VoxelChunkSet& Chunks() const { return _chunks; }
    /// Bytes this body owns; the shared original and birth data are not counted.
    size_t MemoryBytes() const;

private:
    void InitializeField(const SourceMesh& mesh, float skinThickness);
    void CreateBirth(const CarveCache::BirthKey& key);
    SurfaceInputs Inputs() const;
    void EnsureOwnSurface();
    void RemeshDirty();
    bool BuildHull();
    void RecookCollider(double gameTime);
    bool ApplySnapshot(const CarveSnapshot& snapshot);
    void UpdateMetrics();

    CarveCache& _cache;
    std::shared_ptr<const SourceMesh> _sourceMesh;
    std::shared_ptr<const CachedOriginal> _original;
    SdfField _current;
    VoxelChunkSet _chunks;
    StampScratch _stampScratch;
    std::shared_ptr<const HullMesh> _sharedHull, _colliderShown;
    std::shared_ptr<HullMesh> _colliderMesh;
    std::shared_ptr<CarveSnapshot> _snapshotCache;
    int _snapshotVersion = -1;
    CarveCounters _counters;
    CarveFractions _fractions;
    float _skinThickness = 0.002f;
    int _opCount = 0, _fieldVersion = 0;
    int _islandVersion = -1;
    float _islandArea = 0;
    double _islandTime = -std::numeric_limits<double>::infinity();
    double _lastRecookTime = -std::numeric_limits<double>::infinity();
    bool _initialized = false, _birthPristine = false, _loadedCut = false, _ownSurface = false;
    bool _remeshPending = false, _hasCollider = false, _colliderRefreshPending = false;
};
