/*
 * Works out the quota figures on demand from the stored EndQuota, the storm's pile size and the
 * live peeled count. The director's two private reads supply those inputs, with fallbacks when the
 * storm or tracker is absent.
 */
#include "progression/story/data_only/ending.h"

#include "potatoes/economy/potato_tracker.h"

#include <algorithm>

int32_t EndQuota::Target(int32_t pileAfterStorm) const {
    if (!started) return 0;
    // A started quota stored as 0 still asks for 1, so Target returns 0 only before the start.
    const int32_t stored = std::max(target, 1);
    return pileAfterStorm > 0 ? std::min(stored, pileAfterStorm) : stored;
}

int32_t EndQuota::DoneRaw(int32_t peeled, int32_t pileAfterStorm) const {
    // Lost potatoes count only beyond what the cap already took off the target. With target 100,
    // pile 80, lost 25, peeled 50 and peeledAtCut 30, the shortfall is 20 and the result is 50 + 5
    // - 30 = 25.
    const int32_t shortfall = started ? std::max(0, target - Target(pileAfterStorm)) : 0;
    return peeled + std::max(0, lost - shortfall) - peeledAtCut;
}

int32_t EndQuota::Done(int32_t peeled, int32_t pileAfterStorm) const {
    const int32_t goal = Target(pileAfterStorm);
    // Comes before the finished test, so a quota that never started reports 0 even if marked
    // finished. It also keeps the upper bound of the clamp below above its lower bound.
    if (goal <= 0) return 0;
    if (finished) return goal;
    return std::clamp(DoneRaw(peeled, pileAfterStorm), 0, goal);
}

int32_t EndGameDirector::StormPile() const {
    const SnowStorm* snow = storm.Get();
    // A pile of 0 means no cap in Target, so without a storm the stored target stands.
    return snow ? snow->PileAfterStorm() : 0;
}

int32_t EndGameDirector::Peeled() const {
    const PotatoTracker* tracker = PotatoTracker::Instance();
    // Falling back to the count at the cut makes the peeled terms cancel in DoneRaw, so no
    // progress is invented without a tracker.
    return tracker ? tracker->PeeledCount() : _quota.peeledAtCut;
}
