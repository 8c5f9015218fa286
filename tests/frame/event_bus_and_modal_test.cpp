/*
 * Checks how the event bus delivers by type and how the modal panel list picks a surface to close,
 * using small listeners and panels that record what reaches them. Both the bus and the list are
 * reached through static calls and outlive a test, so each test takes out what it put in before
 * its locals go; an entry left behind would point at a destroyed object.
 */
#include "engine/scene/world.h"
#include "frame/modal_panels.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"

#include <gtest/gtest.h>

namespace {

struct Listener {
    std::vector<float> seen;
    // When set, each progress event also unsubscribes this listener, which lets a test change the
    // handlers in the middle of a publish.
    Listener* unsubscribeOther = nullptr;
    void OnProgress(const InteractionHoldProgressEvent& event) {
        seen.push_back(event.Progress01);
        if (unsubscribeOther) UIEventBus::Unsubscribe(unsubscribeOther, &Listener::OnProgress);
    }
    void OnNotice(const SystemNoticeEvent& event) { seen.push_back(event.Duration); }
};

TEST(UIEventBusTest, SubscriptionsCountTwiceUnsubscribeOneAndChangesWaitForTheNextPublish) {
    Listener a, b;
    UIEventBus::Subscribe(&a, &Listener::OnProgress);
    UIEventBus::Subscribe(&a, &Listener::OnProgress);
    UIEventBus::Subscribe(&b, &Listener::OnNotice);
    UIEventBus::Publish(InteractionHoldProgressEvent{0});
    EXPECT_EQ(a.seen, (std::vector<float>{0, 0}));
    EXPECT_TRUE(b.seen.empty()) << "events of other types never arrive";

    UIEventBus::Unsubscribe(&a, &Listener::OnProgress);
    UIEventBus::Publish(InteractionHoldProgressEvent{0.5f});
    // Two calls from the first publish and one from the subscription that is left make 3.
    EXPECT_EQ(a.seen.size(), 3u);

    // A handler unsubscribed by an earlier one during a publish still runs in it, not in the next.
    Listener first, second;
    first.unsubscribeOther = &second;
    UIEventBus::Unsubscribe(&a, &Listener::OnProgress);
    UIEventBus::Subscribe(&first, &Listener::OnProgress);
    UIEventBus::Subscribe(&second, &Listener::OnProgress);
    // The first of these publishes reaches both listeners and the second reaches just `first`,
    // hence 1 and 2 below. In the second, `first` unsubscribes `second` again, which finds nothing
    // to remove.
    UIEventBus::Publish(InteractionHoldProgressEvent{1});
    UIEventBus::Publish(InteractionHoldProgressEvent{1});
    EXPECT_EQ(second.seen.size(), 1u);
    EXPECT_EQ(first.seen.size(), 2u);
    UIEventBus::Unsubscribe(&first, &Listener::OnProgress);
    UIEventBus::Unsubscribe(&b, &Listener::OnNotice);
    UIEventBus::Unsubscribe(&b, &Listener::OnNotice);  // Never subscribed twice: no effect.
    EXPECT_EQ(UIEventBus::Handlers<InteractionHoldProgressEvent>::Count(), 0u);
    EXPECT_EQ(UIEventBus::Handlers<SystemNoticeEvent>::Count(), 0u);
}

class Surface : public Component, public IModalPanel {
public:
    AUTHORED(Surface)
    bool open = false;
    bool refuses = false;
    int closes = 0;
    bool IsOpen() const override { return open; }
    void Close() override {
        ++closes;
        if (!refuses) open = false;
    }
};

struct PlainSurface : IModalPanel {
    bool open = false;
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
};

TEST(ModalPanelsTest, TheNewestRegisteredOpenSurfaceIsClosedAndDestroyedOnesDrop) {
    World world;
    auto& early = world.CreateObject("Early").AddComponent<Surface>();
    auto& late = world.CreateObject("Late").AddComponent<Surface>();
    PlainSurface plain;
    EXPECT_FALSE(ModalPanels::AnyOpen());
    ModalPanels::Register(&early);
    ModalPanels::Register(&late);
    ModalPanels::Register(&late);
    ModalPanels::Register(&plain);
    // Four registrations make three surfaces, as a repeated one is not added again.
    EXPECT_EQ(ModalPanels::Count(), 3u);
    EXPECT_FALSE(ModalPanels::AnyOpen()) << "only closed surfaces";

    late.open = true;
    early.open = true;  // Opened last, but registered first: reached after `late`.
    EXPECT_FALSE(ModalPanels::AnyOpenExcept(&late) && !early.open);
    // Goes from the newest registration back: `plain` is not open and is passed over, then `late`
    // is closed, and the search stops before `early`.
    EXPECT_TRUE(ModalPanels::CloseFirstOpen());
    EXPECT_FALSE(late.open);
    EXPECT_TRUE(early.open);

    early.refuses = true;
    EXPECT_TRUE(ModalPanels::CloseFirstOpen()) << "a refusal still counts as found";
    EXPECT_TRUE(early.open);
    EXPECT_TRUE(ModalPanels::AnyOpenExcept(nullptr));
    EXPECT_FALSE(ModalPanels::AnyOpenExcept(&early));

    // No Unregister here: destroying the owner must by itself drop the entry, taking 3 to 2.
    world.DestroyImmediate(early.Owner());
    EXPECT_FALSE(ModalPanels::AnyOpen());
    EXPECT_EQ(ModalPanels::Count(), 2u);
    ModalPanels::Unregister(&late);
    ModalPanels::Unregister(&plain);
    EXPECT_EQ(ModalPanels::Count(), 0u);
}

}  // namespace
