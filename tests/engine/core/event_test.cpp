/*
 * Checks when handlers stop being called: during a raise, when their Subscription is destroyed,
 * and after the event itself is gone.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

TEST(EventTest, HandlersMayUnsubscribeThemselvesAndOthersWhileItRuns) {
    Event<int> event;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference. Raise(1) records 1 and
    // resets both subscriptions, yet the second handler still records 10; Raise(2) reaches nobody.
    Subscription second;
    Subscription first = event.Subscribe([&](int value) {
        calls.push_back(value);
        first.Reset();
        second.Reset();
    });
    second = event.Subscribe([&](int value) { calls.push_back(value * 10); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10})) << "a change takes effect from the next raise";
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, ASubscriptionEndsWithItsOwnerAndOutlivesItsEvent) {
    int calls = 0;
    // Lives outside the block so that it outlasts the event.
    Subscription survivor;
    {
        Event<> event;
        {
            Subscription owned = event.Subscribe([&] { ++calls; });
            event.Raise();
        }
        event.Raise();
        survivor = event.Subscribe([&] { ++calls; });
    }
    survivor.Reset();  // The event is gone: nothing to do, and no fault.
    EXPECT_EQ(calls, 1);
}
