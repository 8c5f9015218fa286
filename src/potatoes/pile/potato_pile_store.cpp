/*
 * Keeps the pile as cells of a grid, each listing the baked records still in it and the loose
 * potatoes put into it. Build and RestoreContents fill the grid from scratch; Return and
 * RollbackTake then add single potatoes. A missing baked record is a set bit in `_removed`, and
 * those bits, `_removedCount`, the cells' lists and `_count` have to change together. Additions
 * mark their cell and column dirty, and a finished change raises `_version`. The constructor only
 * settles the settings; baked records reach the cells through Build.
 */
#include "potatoes/pile/potato_pile_store.h"

#include "engine/core/log.h"
#include "potatoes/pile/pile_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
/// Cells of the dense lookup used while bucketing a whole pile; a sparser pile goes through the map.
constexpr int64_t MaxDenseSlots = int64_t{1} << 23;
}  // namespace

PotatoPileStore::PotatoPileStore(std::shared_ptr<const PotatoPileData> data, PileStoreSettings settings)
    : _data(std::move(data)), _settings(std::move(settings)) {
    if (!std::isfinite(_settings.cellSize) || _settings.cellSize < 0.1f || _settings.cellSize > 1000.0f) {
        Log::Warning("[Pile] A cell size of {} m is outside 0.1 to 1000 m; 1.5 m is used.", _settings.cellSize);
        _settings.cellSize = 1.5f;
    }
    if (!std::isfinite(_settings.hideBuriedBelow)) _settings.hideBuriedBelow = PileStoreSettings{}.hideBuriedBelow;
    BuildVariantTable(_settings.variantWeights);
}

void PotatoPileStore::BuildVariantTable(const std::vector<float>& weights) {
    const size_t count = std::clamp<size_t>(weights.size(), 1, MaxVariants);
    _variantCdf.assign(count, 0);
    float sum = 0;
    // Running sums: weights 1, 1 and 2 give 1, 2 and 4, and so shares of 0.25, 0.5 and 1. Negative
    // and NaN weights count as 0, and an empty list gives one variant.
    for (size_t v = 0; v < count; ++v) _variantCdf[v] = sum += std::max(0.0f, v < weights.size() ? weights[v] : 0);
    if (!(sum > 0) || !std::isfinite(sum)) {
        // With each share at 1, BakedVariant's first comparison succeeds and the records all fall
        // to variant 0.
        std::fill(_variantCdf.begin(), _variantCdf.end(), 1.0f);
        return;
    }
    for (float& share : _variantCdf) share /= sum;
}

int PotatoPileStore::BakedVariant(int32_t bakedIndex) const {
    if (bakedIndex < 0 || bakedIndex >= BakedTotal())
        throw std::out_of_range(fmt::format("pile record {} is outside the {} records", bakedIndex, BakedTotal()));
    if (VariantCount() < 2) return 0;
    const float u = PotatoPileData::VariantUnit(bakedIndex);
    // With shares of 0.25, 0.5 and 1, u = 0.3 lands on variant 1. A later variant of weight 0 has
    // the same share as the one before it, so it is passed over.
    for (int v = 0; v < VariantCount(); ++v)
        if (u < _variantCdf[static_cast<size_t>(v)]) return v;
    return VariantCount() - 1;
}

bool PotatoPileStore::IsRemoved(int32_t bakedIndex) const {
    if (bakedIndex < 0 || bakedIndex >= BakedTotal())
        throw std::out_of_range(fmt::format("pile record {} is outside the {} records", bakedIndex, BakedTotal()));
    return IsRemovedAt(bakedIndex);
}

IVec3 PotatoPileStore::CellIndex(const Vec3& p) const {
    const float size = _settings.cellSize;
    return {PileMath::CellCoordinate(p.x, size), PileMath::CellCoordinate(p.y, size),
            PileMath::CellCoordinate(p.z, size)};
}

uint64_t PotatoPileStore::Key(const IVec3& i) {
    // Each axis gets 21 bits, shifted so that negative cells fit: -1 becomes 1048575. Keys are
    // distinct for coordinates from -1048576 to 1048575.
    const auto part = [](int32_t v) { return static_cast<uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
    return part(i.x) | part(i.y) << 21 | part(i.z) << 42;
}

int32_t PotatoPileStore::GetOrCreateCell(const IVec3& index) {
    const auto [found, added] = _cellByKey.try_emplace(Key(index), static_cast<int32_t>(_cells.size()));
    if (!added) return found->second;
    const auto [column, newColumn] =
        _columnByKey.try_emplace(Key({index.x, 0, index.z}), static_cast<int32_t>(_columns.size()));
    if (newColumn) {
        _columns.push_back({.index = {index.x, index.z}});
        _lastColumnKey = UINT64_MAX;
    }
    // Cells live in a vector, so a reference to one lasts only until the next cell is created; the
    // maps and columns hold indexes, which stay good.
    PileCell& cell = _cells.emplace_back();
    cell.index = index;
    cell.column = column->second;
    const float size = _settings.cellSize;
    // A cell is chosen by the potato's position alone, so the box is 0.15 m larger on each side
    // for what sticks out: at a size of 1.5 m, cell 0 spans -0.15 to 1.65.
    cell.bounds = Bounds::FromCenterExtents((Vec3(index) + 0.5f) * size, Vec3(size * 0.5f + 0.15f));
    SurfaceColumn& owner = _columns[static_cast<size_t>(cell.column)];
    owner.cells.push_back(found->second);
    owner.dirty = true;
    return found->second;
}

void PotatoPileStore::Touch(PileCell& cell) {
    cell.visibleDirty = cell.burialDirty = true;
    _columns[static_cast<size_t>(cell.column)].dirty = true;
}

void PotatoPileStore::Build() { ResetToBaked(); }

void PotatoPileStore::ResetToBaked() {
    RestoreContents(std::vector<uint64_t>((static_cast<size_t>(BakedTotal()) + 63) / 64, 0), 0, {});
}

void PotatoPileStore::RestoreContents(std::vector<uint64_t> removed, int32_t removedCount,
                                      std::span<const PileInstance> live) {
    _cells.clear();
    _columns.clear();
    _cellByKey.clear();
    _columnByKey.clear();
    _lastColumnKey = UINT64_MAX;
    _count = 0;
    _frozenCount = 0;
    // The bits must be in place before BucketBaked, which skips the records they mark, and
    // `removedCount` must equal the number of set bits, since `_count` is worked out from it.
    _removed = std::move(removed);
    _removedCount = removedCount;
    BucketBaked();
    for (const PileInstance& instance : live) AddInstance(instance);
    ++_version;
}

void PotatoPileStore::BucketBaked() {
    if (!_data || _data->Count() == 0) return;
    const Bounds box = _data->Box();
    const IVec3 low = CellIndex(box.min), size = CellIndex(box.max) - low + 1;
    // A grid of 200 cells each way needs 8,000,000 slots and uses the array; 210 each way needs
    // 9,261,000 and goes through the map. The product is taken in 64 bits so that large grids do
    // not overflow.
    const bool dense = int64_t{size.x} * size.y * size.z <= MaxDenseSlots;
    std::vector<int32_t> slots(dense ? static_cast<size_t>(size.x) * size.y * size.z : 0, -1);
    std::vector<int32_t> cellOf(static_cast<size_t>(_data->Count()), -1);
    std::vector<int32_t> counts;
    for (int32_t i = 0; i < _data->Count(); ++i) {
        if (IsRemovedAt(i)) continue;
        const IVec3 index = CellIndex(_data->PositionAt(i)), local = index - low;
        // A position that rounding puts just outside the grid still gets its cell, by way of the
        // map.
        const bool inside =
            dense && glm::all(glm::greaterThanEqual(local, IVec3(0))) && glm::all(glm::lessThan(local, size));
        int32_t* slot = inside ? &slots[(static_cast<size_t>(local.x) * size.y + local.y) * size.z + local.z] : nullptr;
        const int32_t cell = slot && *slot >= 0 ? *slot : GetOrCreateCell(index);
        if (slot) *slot = cell;
        if (counts.size() <= static_cast<size_t>(cell)) counts.resize(static_cast<size_t>(cell) + 1, 0);
        ++counts[static_cast<size_t>(cell)];
        cellOf[static_cast<size_t>(i)] = cell;
    }
    // The first pass counted, so each list is allocated once; the second fills it in index order.
    for (size_t c = 0; c < counts.size(); ++c) _cells[c].baked.reserve(static_cast<size_t>(counts[c]));
    for (int32_t i = 0; i < _data->Count(); ++i)
        if (cellOf[static_cast<size_t>(i)] >= 0)
            _cells[static_cast<size_t>(cellOf[static_cast<size_t>(i)])].baked.push_back(i);
    _count += _data->Count() - _removedCount;
}

void PotatoPileStore::AddInstance(const PileInstance& instance) {
    PileCell& cell = _cells[static_cast<size_t>(GetOrCreateCell(CellIndex(instance.position)))];
    const float length = glm::length(instance.rotation);
    const Quat rotation = length > 0 ? instance.rotation / length : Quat(1, 0, 0, 0);
    // `live`, `liveFrost` and `liveVariant` run in parallel: entry n of each describes the same
    // potato, so they must grow and shrink together.
    cell.live.push_back(PileMath::Transform(instance.position, rotation, instance.scale));
    const uint8_t frost = ToFrostByte(instance.frost);
    cell.liveFrost.push_back(frost);
    cell.liveVariant.push_back(static_cast<uint8_t>(std::clamp(instance.variant, 0, VariantCount() - 1)));
    if (IsFrozenByte(frost)) ++_frozenCount;
    Touch(cell);
    ++_count;
}

namespace {
// A rotation of length zero passes, as AddInstance turns it into the identity.
bool Storable(const PileInstance& instance) {
    const Quat& q = instance.rotation;
    return PileMath::Finite(instance.position) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
           std::isfinite(q.w) && std::isfinite(instance.scale) && instance.scale > 0;
}
}  // namespace

bool PotatoPileStore::Return(const PileInstance& instance) {
    if (!Storable(instance)) {
        Log::Error("[Pile] A potato at ({}, {}, {}) with scale {} cannot be stored.", instance.position.x,
                   instance.position.y, instance.position.z, instance.scale);
        return false;
    }
    AddInstance(instance);
    ++_version;
    return true;
}

bool PotatoPileStore::RollbackTake(const PileInstance& instance) {
    if (!instance.IsBaked()) return Return(instance);
    const int32_t record = instance.BakedIndex();
    // A record that is still present is refused, so a second rollback cannot list it twice.
    if (record >= BakedTotal() || !IsRemovedAt(record)) return false;
    // The record goes back to the cell of its own baked position, where drawing and burial look for it.
    PileCell& cell = _cells[static_cast<size_t>(GetOrCreateCell(CellIndex(_data->PositionAt(record))))];
    cell.baked.push_back(record);
    // Record 70 is bit 6 of word 1.
    _removed[static_cast<size_t>(record) >> 6] &= ~(uint64_t{1} << (record & 63));
    --_removedCount;
    Touch(cell);
    ++_count;
    ++_version;
    return true;
}

uint8_t PotatoPileStore::ToFrostByte(float frost) {
    if (std::isnan(frost)) return 0;
    // The low seven bits hold the size and the top bit the sign: -0.5 becomes 64 with the top bit
    // set, 192. Values beyond ±1 are cut to the ends, and -0.001 rounds to a size of 0, which gets
    // no sign.
    const auto magnitude = static_cast<uint8_t>(std::nearbyint(std::min(std::abs(frost), 1.0f) * 127.0f));
    return magnitude != 0 && frost < 0 ? static_cast<uint8_t>(magnitude | 0x80) : magnitude;
}

float PotatoPileStore::ByteToFrostValue(uint8_t frostByte) {
    // With the top bit set the value counts down from 128: 192 gives -64/127, about -0.504, and
    // 255 gives -1.
    return (frostByte & 0x80) ? (128.0f - static_cast<float>(frostByte)) / 127.0f
                              : static_cast<float>(frostByte) / 127.0f;
}
