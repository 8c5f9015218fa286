// Capturing and restoring the pile store for a save.
#include "potatoes/pile/pile_math.h"
#include "potatoes/pile/potato_pile_store.h"

#include <bit>

namespace {
// Both restore paths run this before they change anything, so one bad instance refuses the whole
// list and leaves the store as it was. An empty list passes.
bool AllStorable(std::span<const PileInstance> live) {
    for (const PileInstance& instance : live) {
        const Quat& q = instance.rotation;
        if (!PileMath::Finite(instance.position) || !PileMath::Finite(Vec3(q.x, q.y, q.z)) || !std::isfinite(q.w) ||
            !std::isfinite(instance.scale) || !(instance.scale > 0))
            return false;
    }
    return true;
}

void SetBit(std::vector<uint64_t>& bits, int32_t index) {
    // Index 70 is bit 6 of word 1.
    bits[static_cast<size_t>(index) >> 6] |= uint64_t{1} << (index & 63);
}
}  // namespace

PileSaveState PotatoPileStore::CollectSaveState() const {
    PileSaveState state;
    state.bakedTotal = BakedTotal();
    // When every baked potato is gone the flag alone says so and `removedBaked` stays empty. A
    // store without baked potatoes never sets it.
    state.allBakedRemoved = state.bakedTotal > 0 && _removedCount == state.bakedTotal;
    if (!state.allBakedRemoved) {
        state.removedBaked.reserve(static_cast<size_t>(_removedCount));
        // `word &= word - 1` clears the lowest set bit, so the indices come out ascending: bits 2
        // and 6 of word 1 give 66, then 70.
        for (size_t w = 0; w < _removed.size(); ++w)
            for (uint64_t word = _removed[w]; word != 0; word &= word - 1)
                state.removedBaked.push_back(
                    static_cast<int32_t>(w * 64 + static_cast<size_t>(std::countr_zero(word))));
    }
    for (const PileCell& cell : _cells)
        for (size_t e = 0; e < cell.live.size(); ++e) state.live.push_back(LiveInstance(cell, e));
    return state;
}

bool PotatoPileStore::RestorePile(int32_t bakedTotal, std::span<const int32_t> removedBaked,
                                  std::span<const PileInstance> live) {
    const int32_t total = BakedTotal();
    if (bakedTotal <= 0 || bakedTotal > total || !AllStorable(live)) return false;
    std::vector<uint64_t> bits((static_cast<size_t>(total) + 63) / 64, 0);
    // Baked records beyond the saved total count as removed, so they add nothing to the saved
    // pile: 100 saved against 120 now marks 100 to 119 and starts the count at 20.
    for (int32_t i = bakedTotal; i < total; ++i) SetBit(bits, i);
    int32_t removed = total - bakedTotal;
    for (const int32_t index : removedBaked) {
        // A repeated index is refused too, since it would raise `removed` without setting another
        // bit. Only the local bits have changed by now, so refusing leaves the store intact.
        if (index < 0 || index >= bakedTotal || ((bits[static_cast<size_t>(index) >> 6] >> (index & 63)) & 1))
            return false;
        SetBit(bits, index);
        ++removed;
    }
    RestoreContents(std::move(bits), removed, live);
    return true;
}

// Marks all baked records removed, so the pile consists of `live` alone.
bool PotatoPileStore::Rebuild(std::span<const PileInstance> live) {
    if (!AllStorable(live)) return false;
    std::vector<uint64_t> bits((static_cast<size_t>(BakedTotal()) + 63) / 64, 0);
    for (int32_t i = 0; i < BakedTotal(); ++i) SetBit(bits, i);
    RestoreContents(std::move(bits), BakedTotal(), live);
    return true;
}

size_t PotatoPileStore::MemoryBytes() const {
    // Capacities are counted instead of sizes, because reserved but unused room takes memory as
    // well.
    size_t bytes = sizeof(*this) + _removed.capacity() * sizeof(uint64_t) + _variantCdf.capacity() * sizeof(float) +
                   _candidates.capacity() * sizeof(Candidate) + _cells.capacity() * sizeof(PileCell) +
                   _columns.capacity() * sizeof(SurfaceColumn);
    for (const PileCell& cell : _cells)
        bytes += cell.baked.capacity() * sizeof(int32_t) +
                 (cell.live.capacity() + cell.draw.capacity()) * sizeof(Mat4) + cell.liveFrost.capacity() +
                 cell.liveVariant.capacity() + cell.drawStart.capacity() * sizeof(uint32_t);
    for (const SurfaceColumn& column : _columns) bytes += column.cells.capacity() * sizeof(int32_t);
    // A map node holds its key, value and the link, and each bucket a pointer.
    for (const auto* map : {&_cellByKey, &_columnByKey})
        bytes += map->bucket_count() * sizeof(void*) + map->size() * (sizeof(uint64_t) + 2 * sizeof(void*));
    return bytes;
}
