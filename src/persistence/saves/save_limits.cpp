/*
 * Judges a snapshot held in memory, in two stages. Check runs the cheap tests in order and stops
 * at the first that fails; its last one recounts the potatoes and relies on the removed list
 * having passed before. CheckCarveData then inflates the carve bytes and remembers in a
 * process-wide set which of them passed. RotationOrNone stands apart: the checks only ask a
 * rotation to be finite, and it makes one that can be applied.
 */
#include "persistence/saves/save_limits.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace SaveLimits {

namespace {

bool IsFinite(const Quat& rotation) {
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

bool IsPlace(const Vec3& position) {
    for (int axis = 0; axis < 3; ++axis) {
        // The finite test is needed beside the limit: a NaN compares false with any number, so the
        // range alone would let it through.
        if (!std::isfinite(position[axis]) || std::fabs(position[axis]) > MaxCoordinate) return false;
    }
    return true;
}

bool IsScale(float scale) { return std::isfinite(scale) && scale > 0 && scale <= MaxScale; }
bool IsLength(float metres) { return std::isfinite(metres) && metres > 0 && metres <= MaxVoxelSize; }
bool IsPose(const Vec3& position, const Quat& rotation) { return IsPlace(position) && IsFinite(rotation); }

/// The states that only other programs set.
bool KeepsDefaults(const SaveSnapshot& s) {
    const bool listsEmpty = s.hiddenItems.empty() && s.storyChoices.empty() && s.snowOps.empty() && s.thawOps.empty() &&
                            s.doors.empty() && s.bombs.empty() && s.knifeEdges.empty() &&
                            s.troubleshootCooldowns.empty() && (!s.guidesDone || s.guidesDone->empty());
    // Equality with zero refuses negative counters too.
    const bool countsZero = s.quotaPeeledAtCut == 0 && s.quotaTarget == 0 && s.quotaLost == 0 &&
                            s.dropBucketStored == 0 && s.puppyFeeds == 0 && s.puppySatiety == 0 &&
                            s.skillGrantedPoints == 0 && s.dartsHighScore == 0 && s.smokeDelayPeels == 0;
    const bool flagsClear = !s.quotaStarted && !s.pileSignRaised && !s.snowStormStruck && !s.flamethrowerOwned &&
                            !s.radioSwitchedOff && !s.autoRotateOn && !s.hasBarrow && !s.boss;
    return listsEmpty && countsZero && flagsClear;
}

bool IsCarve(const CarveSnapshot& carve) {
    // IsCarve bounds this count before CheckCarveData sizes a buffer by it: 8388608 voxels pass,
    // one more does not.
    const int voxels = carve.VoxelCount();
    const bool counters = carve.RemovedSkinVoxels >= 0 && carve.RemovedFleshVoxels >= 0 && carve.SeveredVoxels >= 0;
    return voxels > 0 && voxels <= MaxCarveVoxels && IsLength(carve.VoxelSize) && IsLength(carve.BandClamp) &&
           std::isfinite(carve.VoxelSizeParam) && counters && carve.IsValid();
}

/// Only what the restore can rebuild: no blood, no rot, no machine peeling.
bool IsPotato(const PotatoRecord& p) {
    if (!IsPose(p.position, p.rotation) || !IsScale(p.scale)) return false;
    // Written as a negated comparison so that a NaN depth is refused; `factoryPeelDepth > 0` would
    // let it pass.
    if (!(p.factoryPeelDepth <= 0) || p.bloodSplatCount > 0) return false;
    if ((p.bloodSplats && !p.bloodSplats->empty()) || (p.rotBlobs && !p.rotBlobs->empty())) return false;
    if (p.hasTracker && !std::isfinite(p.trackerConsumed)) return false;
    // An uncut potato is judged without its fractions or carve. A cut one must have a carve,
    // tested for null before it is looked into.
    if (!p.hasBeenCut) return true;
    return std::isfinite(p.peeledFraction) && std::isfinite(p.wasteFraction) && p.carve && IsCarve(*p.carve);
}

bool IsSack(const SackRecord& sack) {
    // A count of zero or less is refused, so no sack can lower the sum in Recount.
    return sack.barrowSlot == -1 && sack.potatoCount > 0 && IsPose(sack.position, sack.rotation);
}

/// Every removed index names a baked record, once.
bool IsRemovedList(const SaveSnapshot& s) {
    // Sorts a copy, since the snapshot must keep its order. Repeats become neighbours and the
    // extremes move to the ends: {4, 1, 4} becomes {1, 4, 4} and is refused, while {0, 4} passes
    // only when bakedTotal is at least 5.
    std::vector<int32_t> sorted = s.removedBaked;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
    return sorted.empty() || (sorted.front() >= 0 && sorted.back() < s.bakedTotal);
}

/// Pile, loose potatoes, baked records still in place and sack contents, counted in 64 bits.
int64_t Recount(const SaveSnapshot& s) {
    // For example, 10 in the pile, 3 loose, 100 baked with 20 removed and two sacks of 15 make 10
    // + 3 + 80 + 30 = 123; with allBakedRemoved set, 43.
    int64_t total = int64_t(s.pile.size()) + int64_t(s.potatoes.size());
    if (!s.allBakedRemoved) total += int64_t(s.bakedTotal) - int64_t(s.removedBaked.size());
    for (const SackRecord& sack : s.sacks) total += sack.potatoCount;
    return total;
}

Failure Refuse(const char* what) { return Failure{what}; }

/// The compressed bytes of a carve and the grid they must fill, as one 64-bit FNV-1a hash.
uint64_t CarveKey(const CarveSnapshot& carve) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (const uint8_t byte : carve.Deflated) mix(byte);
    // The sizes are hashed low byte first by shifting, so 300 gives 44, 1, 0, 0 on any machine.
    // The same bytes claimed for another grid get another key.
    for (int axis = 0; axis < 3; ++axis)
        for (int shift = 0; shift < 32; shift += 8) mix(uint8_t(uint32_t(carve.Dims[axis]) >> shift));
    return hash;
}

/// The keys of carves that inflated to their grid before: a shift saved again with no new cut, or a
/// slot read twice, is not decompressed a second time. Main thread only; forgotten when it grows large.
std::unordered_set<uint64_t>& ProvenCarves() {
    static std::unordered_set<uint64_t> proven;
    // Emptying the set costs only repeated decompression, since an unknown key is simply inflated
    // again.
    if (proven.size() >= 4096) proven.clear();
    return proven;
}

}  // namespace

Status Check(const SaveSnapshot& s) {
    if (s.bakedTotal < 0 || s.expectedTotal < 0) return Refuse("The save's pile totals are negative.");
    if (!KeepsDefaults(s)) return Refuse("The save holds state that this game does not restore.");
    // Must precede Recount, which subtracts the list's length: a repeated or foreign index would
    // be taken off as a potato that was never there.
    if (!IsRemovedList(s)) return Refuse("The save's removed pile records are out of range or repeated.");
    for (const PileInstance& entry : s.pile) {
        if (!IsPose(entry.position, entry.rotation) || !IsScale(entry.scale))
            return Refuse("A pile entry of the save has an impossible pose.");
    }
    if (s.potatoes.size() > MaxPotatoes) return Refuse("The save holds too many loose potatoes.");
    if (!std::all_of(s.potatoes.begin(), s.potatoes.end(), IsPotato))
        return Refuse("A loose potato of the save has an impossible pose, body or state.");
    if (!std::all_of(s.sacks.begin(), s.sacks.end(), IsSack)) return Refuse("A sack of the save is impossible.");
    if (s.hasPlayer && !IsPlace(s.playerPosition)) return Refuse("The save's player position is impossible.");
    if (Recount(s) != s.expectedTotal) return Refuse("The save's potatoes do not add up to its total.");
    return {};
}

Status CheckCarveData(const SaveSnapshot& snapshot) {
    for (const PotatoRecord& potato : snapshot.potatoes) {
        // A cut potato without a carve is passed over here; IsPotato is what refuses it.
        if (!potato.hasBeenCut || !potato.carve) continue;
        const CarveSnapshot& carve = *potato.carve;
        if (!IsCarve(carve)) return Refuse("A carved potato of the save has an impossible grid.");
        // Without compressed bytes the voxels are held raw, one byte each, so comparing sizes is
        // enough.
        if (carve.Deflated.empty()) {
            if (carve.Raw.size() != size_t(carve.VoxelCount()))
                return Refuse("A carved potato's voxels do not fit its grid.");
            continue;
        }
        const uint64_t key = CarveKey(carve);
        if (ProvenCarves().contains(key)) continue;
        std::vector<uint8_t> voxels(size_t(carve.VoxelCount()));
        if (!CarveSnapshot::Inflate(carve.Deflated, voxels)) return Refuse("A carved potato's data is damaged.");
        // Reached only after a successful inflation, so damaged data is tried and refused anew
        // each time.
        ProvenCarves().insert(key);
    }
    return {};
}

Quat RotationOrNone(const Quat& stored) {
    // Squares are summed in double because a float would overflow: 1e30 squared is 1e60, far
    // beyond its range.
    const double length = std::sqrt(double(stored.x) * stored.x + double(stored.y) * stored.y +
                                    double(stored.z) * stored.z + double(stored.w) * stored.w);
    // The negated test also catches a NaN length, and an infinite one is refused beside it. A
    // stored (0, 0, 0, 2) has length 2 and comes out as (0, 0, 0, 1).
    if (!(length > 1e-6) || !std::isfinite(length)) return glm::identity<Quat>();
    Quat unit = stored;
    unit.x = float(stored.x / length), unit.y = float(stored.y / length), unit.z = float(stored.z / length),
    unit.w = float(stored.w / length);
    return unit;
}

}  // namespace SaveLimits
