// Where on one potato peel shavings have already come off: a spatial hash of small surface cells, so
// that each patch of skin gives at most one shaving.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>
#include <vector>

class PeelSpawnTracker {
public:
    static constexpr int64_t InvalidKey = std::numeric_limits<int64_t>::min();  ///< No current cell.

    /// `cellSize` is the edge of a cell in potato-local metres.
    explicit PeelSpawnTracker(float cellSize);

    /// Lets one cell feed max(scale, 1) × two cell edges of path.
    void SetWorldScale(float scale);
    /// The cell of a point; cells far apart may share a key.
    int64_t CellKey(const Vec3& localPoint) const;
    /// Starts a path at a point; false, with no current cell, when its cell is used up already.
    bool BeginStroke(const Vec3& localPoint);
    /// The share of `travelLength` that the point's cell may still feed: all of it, or 0 once the cell
    /// is used up or was consumed before.
    float ConsumeNewLength(const Vec3& localPoint, float travelLength);
    /// Ends the path in progress; when it gave no shaving its cells and length are given back.
    void EndPath(bool spawned);
    bool IsConsumed(const Vec3& localPoint) const { return _visited.contains(CellKey(localPoint)); }
    void BreakStroke() { _lastKey = InvalidKey; }

    /// Replaces `cells` with every consumed cell and returns the path length consumed over the
    /// potato's life, for a save.
    float ExportState(std::vector<int64_t>& cells) const;
    /// Restores what `ExportState` gave; the path in progress is dropped.
    void ImportState(std::span<const int64_t> cells, float totalConsumed);

    float TotalConsumed() const { return _totalConsumed; }
    size_t ConsumedCellCount() const { return _visited.size(); }

private:
    void Enter(int64_t key);

    std::unordered_set<int64_t> _visited;
    std::vector<int64_t> _pendingCells;
    float _cellSize;
    float _maxPerCellLength;
    int64_t _lastKey = InvalidKey;
    float _cellConsumed = 0, _totalConsumed = 0, _pendingLength = 0;
};
