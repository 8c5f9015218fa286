// Taking from the pile store, and the surface heights and visible lists that taking and drawing share.
#include "potatoes/pile/potato_pile_store.h"

#include "potatoes/pile/pile_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
/// The normal of the least-squares plane through the bins' heights, bins `spacing` metres apart.
Vec3 FitNormal(const std::array<float, SurfaceBins * SurfaceBins>& heights, float spacing) {
    double n = 0, sx = 0, sz = 0, sh = 0, sxx = 0, szz = 0, sxz = 0, sxh = 0, szh = 0;
    for (int z = 0; z < SurfaceBins; ++z)
        for (int x = 0; x < SurfaceBins; ++x) {
            const float h = heights[static_cast<size_t>(x) + static_cast<size_t>(SurfaceBins) * static_cast<size_t>(z)];
            // A bin without potatoes holds minus infinity, which would ruin every sum.
            if (!std::isfinite(h)) continue;
            const double px = x * spacing, pz = z * spacing;
            n += 1, sx += px, sz += pz, sh += h, sxx += px * px, szz += pz * pz, sxz += px * pz, sxh += px * h,
                szh += pz * h;
        }
    // Too few filled bins give no dependable slope, so the default vector is returned instead of a
    // fit.
    if (n < 6) return {};
    // Centred sums of the normal equations for h = a x + b z + c.
    const double cxx = sxx - sx * sx / n, czz = szz - sz * sz / n, cxz = sxz - sx * sz / n;
    const double cxh = sxh - sx * sh / n, czh = szh - sz * sh / n, det = cxx * czz - cxz * cxz;
    // The determinant vanishes when the filled bins lie along one line: the slope across that line
    // is then unknown, and the division below would blow up.
    if (std::abs(det) < 1e-12) return {};
    const double a = (cxh * czz - czh * cxz) / det, b = (czh * cxx - cxh * cxz) / det;
    // A plane rising by a in x and b in z has the normal (-a, 1, -b): a = 1, b = 0 gives about
    // (-0.71, 0.71, 0).
    return glm::normalize(Vec3(static_cast<float>(-a), 1, static_cast<float>(-b)));
}
}  // namespace

// Bins run along x first, the layout `FitNormal` reads. `column.index.y` holds the cell's z. With
// cells of 0.5 m, x = 1.3 is 2.6 cells, so in column 2 the bin is chosen from the fraction 0.6.
int PotatoPileStore::SurfaceBin(const SurfaceColumn& column, const Vec3& p) const {
    const float size = _settings.cellSize;
    const int bx = PileMath::BinCoordinate(p.x / size - static_cast<float>(column.index.x));
    const int bz = PileMath::BinCoordinate(p.z / size - static_cast<float>(column.index.y));
    return bx + SurfaceBins * bz;
}

// Reads the heights as they stand, so `EnsureSurface` must have run on the column first. With a
// limit of 0.3 under a top at 1.0, a potato at 0.6 is buried and one at 0.8 is not. A limit of
// zero or less buries nothing.
bool PotatoPileStore::IsBuried(const SurfaceColumn& column, const Vec3& p) const {
    return _settings.hideBuriedBelow > 0 &&
           column.heights[static_cast<size_t>(SurfaceBin(column, p))] - p.y > _settings.hideBuriedBelow;
}

void PotatoPileStore::EnsureSurface(SurfaceColumn& column) {
    if (!column.dirty) return;
    // Minus infinity lets the first potato set the height, however low it lies, and marks the bins
    // that stay empty.
    column.heights.fill(-std::numeric_limits<float>::infinity());
    const auto raise = [&](const Vec3& p) {
        float& height = column.heights[static_cast<size_t>(SurfaceBin(column, p))];
        height = std::max(height, p.y);
    };
    for (const int32_t index : column.cells) {
        PileCell& cell = _cells[static_cast<size_t>(index)];
        // Burial depends on the top of the whole column, so a change in one cell can cover or
        // uncover potatoes in the others. All of them must rebuild their visible lists.
        cell.visibleDirty = cell.burialDirty = true;
        for (const int32_t record : cell.baked) raise(_data->PositionAt(record));
        for (const Mat4& matrix : cell.live) raise(Vec3(matrix[3]));
    }
    column.normal = FitNormal(column.heights, _settings.cellSize / SurfaceBins);
    column.ceiling = *std::max_element(column.heights.begin(), column.heights.end());
    column.dirty = false;
}

float PotatoPileStore::SurfaceHeight(const Vec3& point) {
    const IVec3 index = CellIndex(point);
    // The key has y = 0, so points at any height over the same ground share a column.
    const uint64_t key = Key({index.x, 0, index.z});
    // Callers that walk along a ray ask for the same column many times in a row, so the last
    // lookup is kept, including a miss, as -1.
    if (key != _lastColumnKey) {
        const auto found = _columnByKey.find(key);
        _lastColumnKey = key;
        _lastColumn = found == _columnByKey.end() ? -1 : found->second;
    }
    // No column means no surface: a test of whether a finite height is at or below it then fails.
    if (_lastColumn < 0) return -std::numeric_limits<float>::infinity();
    SurfaceColumn& column = _columns[static_cast<size_t>(_lastColumn)];
    EnsureSurface(column);
    return column.heights[static_cast<size_t>(SurfaceBin(column, point))];
}

const PileCell& PotatoPileStore::VisibleCell(int32_t index) {
    PileCell& cell = _cells.at(static_cast<size_t>(index));
    // This must come before the flags are read, since refreshing the column is what marks its
    // cells for a rebuild.
    EnsureSurface(_columns[static_cast<size_t>(cell.column)]);
    if (cell.visibleDirty || cell.burialDirty) RebuildVisible(cell);
    return cell;
}

// A counting sort that groups the unburied matrices by variant. Variants 1, 0, 1 give counts 1 and
// 2 and `drawStart` 0, 1, 3: the first matrix goes to slot 1, the second to 0, the third to 2.
// Variant v thus fills the slots from `drawStart[v]` up to `drawStart[v + 1]`, and the order
// within a variant is kept.
void PotatoPileStore::RebuildVisible(PileCell& cell) {
    const SurfaceColumn& column = _columns[static_cast<size_t>(cell.column)];
    const int variants = VariantCount();
    std::vector<uint32_t> counts(static_cast<size_t>(variants), 0);
    std::vector<uint8_t> variantOf;
    std::vector<Mat4> matrices;
    for (const int32_t record : cell.baked) {
        const Vec3 p = _data->PositionAt(record);
        if (IsBuried(column, p)) continue;
        matrices.push_back(PileMath::Transform(p, _data->RotationAt(record), _data->ScaleAt(record)));
        variantOf.push_back(static_cast<uint8_t>(BakedVariant(record)));
    }
    for (size_t e = 0; e < cell.live.size(); ++e) {
        if (IsBuried(column, Vec3(cell.live[e][3]))) continue;
        matrices.push_back(cell.live[e]);
        // A live variant past the end of the list is drawn as the last one, or it would index
        // outside `counts`.
        variantOf.push_back(std::min<uint8_t>(cell.liveVariant[e], static_cast<uint8_t>(variants - 1)));
    }
    for (const uint8_t v : variantOf) ++counts[v];
    cell.drawStart.assign(static_cast<size_t>(variants) + 1, 0);
    for (int v = 0; v < variants; ++v)
        cell.drawStart[static_cast<size_t>(v) + 1] =
            cell.drawStart[static_cast<size_t>(v)] + counts[static_cast<size_t>(v)];
    cell.draw.resize(matrices.size());
    // A moving copy of the starts, without the closing total, so that `drawStart` itself stays
    // unchanged.
    std::vector<uint32_t> next(cell.drawStart.begin(), cell.drawStart.end() - 1);
    for (size_t i = 0; i < matrices.size(); ++i) cell.draw[next[variantOf[i]]++] = matrices[i];
    cell.drawSerial = ++_drawSerial;
    cell.visibleDirty = cell.burialDirty = false;
}

std::vector<int32_t> PotatoPileStore::CellsInRange(const IVec3& low, const IVec3& high) const {
    std::vector<int32_t> found;
    const IVec3 size = high - low + 1;
    // Counted in doubles, because the product of three 32-bit sizes can overflow. A range of 27
    // indices over a store of 10 cells takes the scan, one over 100 cells the lookups.
    if (static_cast<double>(size.x) * size.y * size.z > static_cast<double>(_cells.size())) {
        // A range wider than the store: look at every cell instead of every index.
        for (size_t c = 0; c < _cells.size(); ++c) {
            const IVec3& i = _cells[c].index;
            if (glm::all(glm::greaterThanEqual(i, low)) && glm::all(glm::lessThanEqual(i, high)))
                found.push_back(static_cast<int32_t>(c));
        }
        // Puts the scan's cells in the x, y, z order that the lookups below give. The order of the
        // results, and which of two equally distant potatoes is kept, therefore do not depend on
        // the branch.
        std::sort(found.begin(), found.end(), [&](int32_t a, int32_t b) {
            const IVec3 &x = _cells[static_cast<size_t>(a)].index, &y = _cells[static_cast<size_t>(b)].index;
            return std::tie(x.x, x.y, x.z) < std::tie(y.x, y.y, y.z);
        });
        return found;
    }
    for (int32_t x = low.x; x <= high.x; ++x)
        for (int32_t y = low.y; y <= high.y; ++y)
            for (int32_t z = low.z; z <= high.z; ++z)
                if (const auto cell = _cellByKey.find(Key({x, y, z})); cell != _cellByKey.end())
                    found.push_back(cell->second);
    return found;
}

// Keeps the `maxCount` nearest potatoes seen so far, in no order of distance. With room for two at
// squared distances 1 and 4, a newcomer at 2 replaces the 4, while another at 4 changes nothing.
// `maxCount` must be at least 1, which `TakeNearest` checks, or the search for the farthest would
// read an empty list.
void PotatoPileStore::Consider(int32_t cell, int32_t index, bool baked, const Vec3& p, const Vec3& c, float sqrRadius,
                               int maxCount, bool includeBuried) {
    const float d = ((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) + (p.z - c.z) * (p.z - c.z);
    if (d > sqrRadius) return;
    if (!includeBuried && IsBuried(_columns[static_cast<size_t>(_cells[static_cast<size_t>(cell)].column)], p)) return;
    if (_candidates.size() < static_cast<size_t>(maxCount)) {
        _candidates.push_back({cell, index, baked, d});
        return;
    }
    size_t farthest = 0;
    for (size_t i = 1; i < _candidates.size(); ++i)
        if (_candidates[i].sqrDist > _candidates[farthest].sqrDist) farthest = i;
    if (d < _candidates[farthest].sqrDist) _candidates[farthest] = {cell, index, baked, d};
}

void PotatoPileStore::CollectCandidates(const Vec3& center, float radius, int maxCount, bool includeBuried) {
    _candidates.clear();
    const Vec3 reach(radius);
    const float sqrRadius = radius * radius;
    for (const int32_t index : CellsInRange(CellIndex(center - reach), CellIndex(center + reach))) {
        PileCell& cell = _cells[static_cast<size_t>(index)];
        // `Consider` tests burial against these heights, so they must be current before the cell's
        // first potato is looked at.
        if (!includeBuried) EnsureSurface(_columns[static_cast<size_t>(cell.column)]);
        // A candidate remembers its place in the cell's list, not its record, so it holds good
        // only until that list changes.
        for (size_t e = 0; e < cell.baked.size(); ++e)
            Consider(index, static_cast<int32_t>(e), true, _data->PositionAt(cell.baked[e]), center, sqrRadius,
                     maxCount, includeBuried);
        for (size_t e = 0; e < cell.live.size(); ++e)
            Consider(index, static_cast<int32_t>(e), false, Vec3(cell.live[e][3]), center, sqrRadius, maxCount,
                     includeBuried);
    }
}

PileInstance PotatoPileStore::LiveInstance(const PileCell& cell, size_t e) const {
    const Mat4& m = cell.live[e];
    PileInstance instance;
    instance.position = Vec3(m[3]);
    // The scale is the length of the first axis, which takes the matrix to be scaled evenly. It is
    // divided out before the rotation is read; a zero scale leaves the default rotation.
    instance.scale = glm::length(Vec3(m[0]));
    if (instance.scale > 0) instance.rotation = glm::normalize(glm::quat_cast(glm::mat3(m) / instance.scale));
    instance.frost = ByteToFrostValue(cell.liveFrost[e]);
    instance.variant = cell.liveVariant[e];
    return instance;
}

PileInstance PotatoPileStore::Describe(const Candidate& candidate) const {
    const PileCell& cell = _cells[static_cast<size_t>(candidate.cell)];
    if (!candidate.baked) return LiveInstance(cell, static_cast<size_t>(candidate.index));
    const int32_t record = cell.baked[static_cast<size_t>(candidate.index)];
    // The last field is the record plus one, so record 0 is written as 1. `LiveInstance` leaves
    // that field at its default.
    return {_data->PositionAt(record), _data->RotationAt(record),
            _data->ScaleAt(record),    0,
            BakedVariant(record),      record + 1};
}

// Fills the gap with the list's last entry, which is quick but moves that entry to a new index.
// The total `_count` is left to the caller.
void PotatoPileStore::RemoveEntry(const Candidate& candidate) {
    PileCell& cell = _cells[static_cast<size_t>(candidate.cell)];
    const auto e = static_cast<size_t>(candidate.index);
    if (candidate.baked) {
        const int32_t record = cell.baked[e];
        uint64_t& word = _removed[static_cast<size_t>(record) >> 6];
        const uint64_t bit = uint64_t{1} << (record & 63);
        if (!(word & bit)) ++_removedCount;
        word |= bit;
        cell.baked[e] = cell.baked.back();
        cell.baked.pop_back();
    } else {
        if (IsFrozenByte(cell.liveFrost[e])) --_frozenCount;
        // The three live lists are parallel, so each must make the same move or a potato would get
        // another's frost and variant.
        cell.live[e] = cell.live.back(), cell.live.pop_back();
        cell.liveFrost[e] = cell.liveFrost.back(), cell.liveFrost.pop_back();
        cell.liveVariant[e] = cell.liveVariant.back(), cell.liveVariant.pop_back();
    }
    Touch(cell);
}

// Appends to `results` without clearing it and returns how many were added.
int PotatoPileStore::TakeNearest(const Vec3& center, float radius, int maxCount, std::vector<PileInstance>& results,
                                 bool includeBuried) {
    if (!(radius > 0) || maxCount < 1 || _count == 0 || !PileMath::Finite(center)) return 0;
    CollectCandidates(center, radius, maxCount, includeBuried);
    // Described before anything is removed, while the candidates' indices still fit.
    for (const Candidate& candidate : _candidates) results.push_back(Describe(candidate));
    // Removal must run from the highest index down. Taking 2 and 5 from six entries first drops 5,
    // then moves entry 4 into place 2. The other way round, entry 5 would move to place 2 and
    // index 5 would lie past the end.
    std::sort(_candidates.begin(), _candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.index > b.index; });
    for (const Candidate& candidate : _candidates) RemoveEntry(candidate);
    const int taken = static_cast<int>(_candidates.size());
    _candidates.clear();
    if (taken > 0) _count -= taken, ++_version;
    return taken;
}
