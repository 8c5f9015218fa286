/*
 * Meters out peel path by surface cell: a point hashes to a key, the first visit marks the cell,
 * and the cell then feeds length up to a cap. A stroke calls BeginStroke, then ConsumeNewLength
 * for each step, then EndPath, which keeps the new marks or takes them back. The current key
 * carries over between calls, so a cell that was left and entered again yields nothing.
 */
#include "potatoes/peeling/peel_spawn_tracker.h"

#include <algorithm>
#include <cmath>

namespace {

/// ⌊value⌋ as a 32-bit integer: the smallest one for a value that is not finite, the nearest end of the
/// range for one beyond it.
int32_t CellIndex(float value) {
    if (!std::isfinite(value)) return std::numeric_limits<int32_t>::min();
    const double floored = std::floor(double(value));
    return int32_t(
        std::clamp(floored, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

}  // namespace

PeelSpawnTracker::PeelSpawnTracker(float cellSize) : _cellSize(cellSize), _maxPerCellLength(2 * cellSize) {
    _pendingCells.reserve(32);
}

void PeelSpawnTracker::SetWorldScale(float scale) { _maxPerCellLength = std::max(scale, 1.0f) * 2 * _cellSize; }

int64_t PeelSpawnTracker::CellKey(const Vec3& localPoint) const {
    // The primes of the usual spatial hash for deformable bodies; products in 64 bits.
    const Vec3 p = localPoint / _cellSize;
    // The factors are below 2^27, so no product overflows and no key can equal InvalidKey.
    const int64_t i = CellIndex(p.x), j = CellIndex(p.y), k = CellIndex(p.z);
    return (i * 73856093) ^ (j * 19349663) ^ (k * 83492791);
}

void PeelSpawnTracker::Enter(int64_t key) {
    _visited.insert(key);
    _pendingCells.push_back(key);
    _lastKey = key;
    _cellConsumed = 0;
}

bool PeelSpawnTracker::BeginStroke(const Vec3& localPoint) {
    const int64_t key = CellKey(localPoint);
    if (_visited.contains(key)) {
        _lastKey = InvalidKey;
        return false;
    }
    Enter(key);
    return true;
}

float PeelSpawnTracker::ConsumeNewLength(const Vec3& localPoint, float travelLength) {
    const int64_t key = CellKey(localPoint);
    if (key == _lastKey) {
        // The cap is tested before the step is added, so the last step may overshoot: with 0.006
        // cells at scale 1, three steps of 0.005 pass and the fourth gives 0.
        if (_cellConsumed >= _maxPerCellLength) return 0;
    } else if (_visited.contains(key)) {
        _lastKey = InvalidKey;
        return 0;
    } else {
        Enter(key);
    }
    _cellConsumed += travelLength;
    _totalConsumed += travelLength;
    _pendingLength += travelLength;
    return travelLength;
}

void PeelSpawnTracker::EndPath(bool spawned) {
    if (!spawned) {
        // Only cells first entered on this path are pending, so those of earlier shavings stay
        // used.
        for (int64_t key : _pendingCells) _visited.erase(key);
        _lastKey = InvalidKey;
        _totalConsumed = std::max(0.0f, _totalConsumed - _pendingLength);
    }
    _pendingLength = 0;
    _pendingCells.clear();
}

float PeelSpawnTracker::ExportState(std::vector<int64_t>& cells) const {
    cells.assign(_visited.begin(), _visited.end());
    return _totalConsumed;
}

void PeelSpawnTracker::ImportState(std::span<const int64_t> cells, float totalConsumed) {
    _visited = std::unordered_set<int64_t>(cells.begin(), cells.end());
    _cellConsumed = 0;
    _lastKey = InvalidKey;
    _totalConsumed = std::max(0.0f, totalConsumed);
    _pendingLength = 0;
    _pendingCells.clear();
}
