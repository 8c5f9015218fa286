/*
 * Checks the shift's statistics: which kinds of potato move which counter, what is announced, and
 * what happens at the top of the range. The fixture sends the tracker's own events and the shared
 * `AnyPotatoPeeled` into one journal, so their order against each other can be compared.
 * `RestoreCounters` puts the tracker into a known state between cases, and it raises events too.
 */
#include "potatoes/economy/potato_tracker.h"

#include "economy_fixture.h"

#include <limits>

namespace {

class PotatoTrackerTest : public EconomyTest {
protected:
    // The tracker is made in the initializer list, so it exists when the body subscribes to it.
    // The entry "any" ends in the number of the peel's source.
    PotatoTrackerTest() : tracker(world.CreateObject("Tracker").AddComponent<PotatoTracker>()) {
        subscriptions.Add(tracker.StatsChanged().Subscribe([this] { journal.push_back("stats"); }));
        subscriptions.Add(tracker.PeeledCountChanged().Subscribe(
            [this](int32_t count) { journal.push_back("peeled " + std::to_string(count)); }));
        subscriptions.Add(PotatoTracker::AnyPotatoPeeled().Subscribe(
            [this](PeelSource source) { journal.push_back("any " + std::to_string(int(source))); }));
    }

    PotatoTracker& tracker;
};

TEST_F(PotatoTrackerTest, OnlyTheCampsOwnStockCountsAsPeeled) {
    struct Case {
        TrackedPotato potato;
        int32_t peeled, ruined, found, sold;
    };
    // A potato of kind `Missing` counts just like stock. A vegetable can be sold and can hide an
    // item, but is neither peeled nor ruined for the statistics, and `WorldPeelOnly` moves no
    // counter.
    const Case cases[] = {
        {TrackedPotato::Stock, 1, 1, 1, 1},
        {TrackedPotato::Missing, 1, 1, 1, 1},
        {TrackedPotato::Vegetable, 0, 0, 1, 1},
        {TrackedPotato::WorldPeelOnly, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Sets the counters back to zero, as the one tracker serves each case in turn.
        tracker.RestoreCounters(0, 0, 0, 0, 0, 0, 0);
        tracker.HandlePeeled(c.potato);
        tracker.HandleRuined(c.potato);
        tracker.HandleHiddenItemFound(c.potato);
        tracker.HandleDelivered(c.potato, 15);
        const int kind = int(c.potato);
        EXPECT_EQ(tracker.PeeledCount(), c.peeled) << kind;
        EXPECT_EQ(tracker.RuinedCount(), c.ruined) << kind;
        EXPECT_EQ(tracker.FoundItemCount(), c.found) << kind;
        EXPECT_EQ(tracker.SoldCount(), c.sold) << kind;
        // Earnings go with the sale: 15 where the potato counts as sold, 0 where it does not.
        EXPECT_EQ(tracker.TotalEarned(), 15 * c.sold) << kind;
    }
}

TEST_F(PotatoTrackerTest, EachChangeIsAnnouncedOnceInOrder) {
    tracker.HandlePeeled(TrackedPotato::Stock, PeelSource::Machine);
    EXPECT_EQ(journal, (std::vector<std::string>{"peeled 1", "stats", "any 1"}));
    EXPECT_EQ(tracker.MachinePeeledCount(), 1);
    journal.clear();
    tracker.HandleSackRipped();
    tracker.HandleDelivered(TrackedPotato::Stock, 40);
    // One entry for the sack and one for the delivery; neither touches the peeled count, so no
    // "peeled" appears.
    EXPECT_EQ(journal, (std::vector<std::string>{"stats", "stats"}));
    EXPECT_EQ(tracker.SackRippedCount(), 1);
    journal.clear();
    tracker.HandlePeeled(TrackedPotato::Vegetable);
    EXPECT_TRUE(journal.empty()) << "an ignored peel raises nothing";
    // The first number is the peeled count and the third the money earned. The restore announces
    // the new totals but leaves out "any", which stands for a potato peeled just now.
    tracker.RestoreCounters(12, 3, 30, 0, 0, 0, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"peeled 12", "stats"})) << "a restore is no new peel";
}

TEST_F(PotatoTrackerTest, CountersStopAtTheTopOfTheirRange) {
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    tracker.RestoreCounters(Most, Most, std::numeric_limits<int64_t>::max() - 5, Most, Most, Most, Most);
    // A peel by machine moves two counters, the total and the machine's own, so one call tries the
    // limit of both.
    tracker.HandlePeeled(TrackedPotato::Stock, PeelSource::Machine);
    tracker.HandleRuined(TrackedPotato::Stock);
    tracker.HandleHiddenItemFound(TrackedPotato::Stock);
    tracker.HandleDelivered(TrackedPotato::Stock, 100);
    tracker.HandleSackRipped();
    for (const int32_t count : {tracker.PeeledCount(), tracker.MachinePeeledCount(), tracker.RuinedCount(),
                                tracker.FoundItemCount(), tracker.SoldCount(), tracker.SackRippedCount()}) {
        EXPECT_EQ(count, Most);
    }
    EXPECT_EQ(tracker.TotalEarned(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(journal.back(), "stats") << "a counter at its top still announces the event";
}

TEST_F(PotatoTrackerTest, ASecondTrackerStaysOutOfTheWay) {
    PotatoTracker& second = world.CreateObject("Second").AddComponent<PotatoTracker>();
    EXPECT_EQ(PotatoTracker::Instance(), &tracker);
    // Unlike a second account, a second tracker keeps its object and just switches itself off.
    EXPECT_FALSE(second.IsEnabled());
    world.Destroy(second.Owner());
    RunFrame();
    // Removing the spare one must not clear the instance that the first still holds.
    EXPECT_EQ(PotatoTracker::Instance(), &tracker);
}
}  // namespace
