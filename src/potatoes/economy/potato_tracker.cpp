/*
 * Filters potato events by kind, adds to the shift's counters and then raises the change events.
 * Counters are updated before any event, so a listener sees a consistent tally. Sack rips arrive
 * through a subscription made in `Wake`; the other events come in by direct calls.
 */
#include "potatoes/economy/potato_tracker.h"

#include "potatoes/economy/saturating.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/vegetable.h"
#include "potatoes/sacks/patato_sack_interactable.h"

namespace {
bool IsStock(TrackedPotato potato) { return potato == TrackedPotato::Missing || potato == TrackedPotato::Stock; }

void Count(int32_t& counter) { counter = SaturatingAdd(counter, 1); }
}  // namespace

TrackedPotato TrackedPotatoOf(const PotatoInstance& potato) {
    // Tested first, so a vegetable that is also world-peel-only counts for nothing.
    if (potato.worldPeelOnly) return TrackedPotato::WorldPeelOnly;
    if (potato.GetComponent<Vegetable>()) return TrackedPotato::Vegetable;
    return TrackedPotato::Stock;
}

void PotatoTracker::Wake() {
    if (s_instance && s_instance != this) {
        // Returns before subscribing; otherwise one ripped sack would be counted by both trackers.
        SetEnabled(false);
        return;
    }
    s_instance = this;
    _sackRipped =
        PatatoSackInteractable::OnAnyRipped().Subscribe([this](PatatoSackInteractable&) { HandleSackRipped(); });
}

void PotatoTracker::Destroyed() {
    if (s_instance == this) s_instance = nullptr;
}

void PotatoTracker::HandlePeeled(TrackedPotato potato, PeelSource source) {
    if (!IsStock(potato)) return;
    Count(_peeled);
    // A machine peel is in both counters, so `_machinePeeled` is a part of `_peeled` and must not
    // be added to it.
    if (source == PeelSource::Machine) Count(_machinePeeled);
    _peeledCountChanged.Raise(_peeled);
    _statsChanged.Raise();
    s_anyPotatoPeeled.Raise(source);
}

void PotatoTracker::HandleRuined(TrackedPotato potato) {
    if (!IsStock(potato)) return;
    Count(_ruined);
    _statsChanged.Raise();
}

void PotatoTracker::HandleHiddenItemFound(TrackedPotato potato) {
    // Looser than `IsStock`: vegetables pass here and in `HandleDelivered`.
    if (potato == TrackedPotato::WorldPeelOnly) return;
    Count(_foundItems);
    _statsChanged.Raise();
}

void PotatoTracker::HandleDelivered(TrackedPotato potato, int64_t payout) {
    if (potato == TrackedPotato::WorldPeelOnly) return;
    Count(_sold);
    _earned = SaturatingAdd(_earned, payout);
    _statsChanged.Raise();
}

void PotatoTracker::HandleSackRipped() {
    Count(_sacksRipped);
    _statsChanged.Raise();
}

void PotatoTracker::RestoreCounters(int32_t peeled, int32_t sold, int64_t earned, int32_t ruined, int32_t machinePeeled,
                                    int32_t foundItems, int32_t sacksRipped) {
    _peeled = peeled;
    _sold = sold;
    _earned = earned;
    _ruined = ruined;
    _machinePeeled = machinePeeled;
    _foundItems = foundItems;
    _sacksRipped = sacksRipped;
    // `s_anyPotatoPeeled` is not raised, since restored peels are not new ones.
    _peeledCountChanged.Raise(_peeled);
    _statsChanged.Raise();
}
