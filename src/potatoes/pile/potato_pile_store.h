// The great pile as stored potatoes, never as live objects: the baked records still in the pile plus the
// potatoes put back during play, bucketed into cubic cells. It answers the two questions of the
// activator (take the nearest potatoes around a point, put one back), hides potatoes buried deep under
// the surface, keeps per-cell lists for drawing, and captures and restores its state for a save.
#pragma once

#include "potatoes/pile/pile_cell.h"
#include "potatoes/pile/pile_instance.h"
#include "potatoes/pile/potato_pile_data.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct PileStoreSettings {
    float cellSize = 1.5f;          ///< Edge of a cubic cell in metres.
    float hideBuriedBelow = 0.15f;  ///< Metres under the surface of a bin that hide a potato; 0 or less hides none.
    /// Share weights of the variants, variant 0 first; the count of variants is their number (1 to 8).
    std::vector<float> variantWeights{1};
};

/// What a save keeps of the pile: the baked records that are gone and the potatoes put back.
struct PileSaveState {
    int32_t bakedTotal = 0;             ///< Records of the pile data that the state was captured against.
    std::vector<int32_t> removedBaked;  ///< Ascending, each at most once; empty when `allBakedRemoved`.
    bool allBakedRemoved = false;
    std::vector<PileInstance> live;
};

class PotatoPileStore {
public:
    static constexpr int MaxVariants = 8;
    static constexpr uint8_t FrozenByte = 45;

    /// A store over `data` (none: an empty pile), not yet built. Settings out of their range are logged
    /// and replaced by the defaults.
    explicit PotatoPileStore(std::shared_ptr<const PotatoPileData> data, PileStoreSettings settings = {});

    /// Every baked record in the pile, no potato put back.
    void Build();

    int32_t Count() const { return _count; }
    int32_t BakedTotal() const { return _data ? _data->Count() : 0; }
    uint32_t Version() const { return _version; }
    int VariantCount() const { return static_cast<int>(_variantCdf.size()); }
    const PotatoPileData* Data() const { return _data.get(); }
    float CellSize() const { return _settings.cellSize; }
    /// Potatoes in the store whose frost byte counts as frozen.
    int32_t FrozenCount() const { return _frozenCount; }
    /// Whether a baked record is out of the pile; std::out_of_range outside the records.
    bool IsRemoved(int32_t bakedIndex) const;
    /// The variant dealt to a baked record; std::out_of_range outside the records.
    int BakedVariant(int32_t bakedIndex) const;

    /// Removes up to `maxCount` entries nearest to `center` within `radius` (inclusive) and appends them to
    /// `results`, in the order they were found rather than by distance; buried ones only with
    /// `includeBuried`. Returns how many were taken. A non-finite centre takes nothing.
    int TakeNearest(const Vec3& center, float radius, int maxCount, std::vector<PileInstance>& results,
                    bool includeBuried);
    /// Stores a potato as a new live entry. False, storing nothing, for a position or rotation that is not
    /// finite.
    bool Return(const PileInstance& instance);
    /// Undoes a take whose live potato failed to appear: a baked record goes back as itself (unless it is
    /// already back), a live one is returned.
    bool RollbackTake(const PileInstance& instance);

    // The save: see PileSaveState.
    PileSaveState CollectSaveState() const;
    /// Rebuilds the store from a saved state; false, with the store unchanged, when the state does not fit
    /// the pile data: captured against more records, an index outside its own total or named twice, or a
    /// live potato that is not finite. Records beyond the saved total count as removed.
    bool RestorePile(int32_t bakedTotal, std::span<const int32_t> removedBaked, std::span<const PileInstance> live);
    /// Every baked record removed and only `live` in the pile; false, unchanged, for a potato not finite.
    bool Rebuild(std::span<const PileInstance> live);
    /// As baked: no record removed, no potato put back.
    void ResetToBaked();

    // Cells, for drawing.
    const std::vector<PileCell>& Cells() const { return _cells; }
    /// The cell's transforms that are not buried, grouped by variant, rebuilt when anything near changed.
    const PileCell& VisibleCell(int32_t index);
    /// The upward normal of the surface over a cell's square, zero where it is unknown; current after
    /// `VisibleCell`.
    const Vec3& SurfaceNormal(const PileCell& cell) const { return _columns[static_cast<size_t>(cell.column)].normal; }
    /// The highest potato centre over a cell's square; current after `VisibleCell`.
    float SurfaceCeiling(const PileCell& cell) const { return _columns[static_cast<size_t>(cell.column)].ceiling; }
    /// The highest potato centre in the surface bin under a point; minus infinity where there is none.
    float SurfaceHeight(const Vec3& point);
    /// The cell that holds a point; huge and non-finite coordinates land in the outermost cells.
    IVec3 CellIndex(const Vec3& position) const;
    /// Bytes held by the store (not its pile data) for the records, cells and columns.
    size_t MemoryBytes() const;

    static uint8_t ToFrostByte(float frost);
    static float ByteToFrostValue(uint8_t frostByte);
    static bool IsFrozenByte(uint8_t frostByte) { return static_cast<int8_t>(frostByte) > 44; }

private:
    struct Candidate {
        int32_t cell, index;
        bool baked;
        float sqrDist;
    };

    void BuildVariantTable(const std::vector<float>& weights);
    void RestoreContents(std::vector<uint64_t> removed, int32_t removedCount, std::span<const PileInstance> live);
    void BucketBaked();
    int32_t GetOrCreateCell(const IVec3& index);
    void AddInstance(const PileInstance& instance);
    void RemoveEntry(const Candidate& candidate);
    void Touch(PileCell& cell);
    void EnsureSurface(SurfaceColumn& column);
    bool IsBuried(const SurfaceColumn& column, const Vec3& position) const;
    int SurfaceBin(const SurfaceColumn& column, const Vec3& position) const;
    void RebuildVisible(PileCell& cell);
    void CollectCandidates(const Vec3& center, float radius, int maxCount, bool includeBuried);
    void Consider(int32_t cell, int32_t index, bool baked, const Vec3& position, const Vec3& center, float sqrRadius,
                  int maxCount, bool includeBuried);
    std::vector<int32_t> CellsInRange(const IVec3& low, const IVec3& high) const;
    PileInstance Describe(const Candidate& candidate) const;
    PileInstance LiveInstance(const PileCell& cell, size_t entry) const;
    static uint64_t Key(const IVec3& index);
    bool IsRemovedAt(int32_t index) const { return (_removed[static_cast<size_t>(index) >> 6] >> (index & 63)) & 1; }

    std::shared_ptr<const PotatoPileData> _data;
    PileStoreSettings _settings;
    std::vector<PileCell> _cells;
    std::vector<SurfaceColumn> _columns;
    std::unordered_map<uint64_t, int32_t> _cellByKey, _columnByKey;
    std::vector<Candidate> _candidates;
    uint64_t _lastColumnKey = UINT64_MAX;  ///< The column `SurfaceHeight` looked at last, or none (-1).
    int32_t _lastColumn = -1;
    std::vector<uint64_t> _removed;  ///< Bit i set: baked record i is out of the pile.
    std::vector<float> _variantCdf;
    int32_t _count = 0, _removedCount = 0, _frozenCount = 0;
    uint32_t _version = 0;
    uint64_t _drawSerial = 0;  ///< The last `PileCell::drawSerial` handed out; never reset, so never repeated.
};
