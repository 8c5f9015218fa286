// The statistics of a shift: what quest pages measure progress by and what a save carries over.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <cstdint>

/// Who peeled a potato.
enum class PeelSource : uint8_t { Hand = 0, Machine = 1, Puppy = 2, Vacuum = 3 };

/// What the statistics need to know of the potato an event is about. Only the camp's own stock counts
/// as peeled or ruined; a world-peel-only potato counts for nothing, a vegetable's hidden finds and sales
/// still count. A missing potato counts as stock.
enum class TrackedPotato : uint8_t { Missing, Stock, WorldPeelOnly, Vegetable };

class PotatoInstance;

/// What the statistics make of a live potato.
TrackedPotato TrackedPotatoOf(const PotatoInstance& potato);

/// The shift's counters: potatoes peeled, sold, ruined and peeled by machine, hidden items found, sacks
/// ripped, and the hundredths earned from sales. Counters stop at the top of their range.
class PotatoTracker : public Component {
public:
    AUTHORED(PotatoTracker)

    /// The registered tracker: the first in the scene. A second one stays inert.
    static PotatoTracker* Instance() { return s_instance; }

    int32_t PeeledCount() const { return _peeled; }
    int32_t SoldCount() const { return _sold; }
    int64_t TotalEarned() const { return _earned; }  ///< Sale payouts only; quest rewards are not sales.
    int32_t RuinedCount() const { return _ruined; }
    int32_t MachinePeeledCount() const { return _machinePeeled; }
    int32_t FoundItemCount() const { return _foundItems; }
    int32_t SackRippedCount() const { return _sacksRipped; }

    /// A potato first counted as peeled clean.
    void HandlePeeled(TrackedPotato potato, PeelSource source = PeelSource::Hand);
    void HandleRuined(TrackedPotato potato);
    void HandleHiddenItemFound(TrackedPotato potato);
    /// A sale at the delivery zone, with what it paid (price and combo bonus).
    void HandleDelivered(TrackedPotato potato, int64_t payout);
    void HandleSackRipped();
    /// Puts saved counters in place, unchanged; raises `PeeledCountChanged` and `StatsChanged`.
    void RestoreCounters(int32_t peeled, int32_t sold, int64_t earned, int32_t ruined, int32_t machinePeeled,
                         int32_t foundItems, int32_t sacksRipped);

    /// Raised after every change of a counter.
    Event<>& StatsChanged() { return _statsChanged; }
    Event<int32_t>& PeeledCountChanged() { return _peeledCountChanged; }
    /// Raised for every tracker's counted peel, after its own events.
    static Event<PeelSource>& AnyPotatoPeeled() { return s_anyPotatoPeeled; }

private:
    void Wake() override;
    void Destroyed() override;

    static inline PotatoTracker* s_instance = nullptr;
    static inline Event<PeelSource> s_anyPotatoPeeled;
    int32_t _peeled = 0, _sold = 0, _ruined = 0, _machinePeeled = 0, _foundItems = 0, _sacksRipped = 0;
    int64_t _earned = 0;
    Event<> _statsChanged;
    Event<int32_t> _peeledCountChanged;
    Subscription _sackRipped;  ///< Every sack's tear counts.
};
