// Panel transitions on unscaled time: the fade's curve, the child content's scale and shift, showing
// over a running hide, and focus that arrives only when the panel has finished showing.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/panels/child_content_transition.h"
#include "frame/panels/fade_transition.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_panel.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"
#include "support/game_fixture.h"

namespace {
// A panel with its own group and one child with content, left asleep so that each test can choose
// the transition before the panel wakes.
class TransitionTest : public GameTest {
protected:
    static constexpr double Step = 0.05;  ///< Seconds a frame.

    void SetUp() override {
        StartGame();
        SceneObject& root = TheWorld().CreateObject("UI");
        root.AddComponent<UiBox>();
        root.AddComponent<Canvas>();
        object = &TheWorld().CreateObject("Panel", &root);
        object->SetActive(false);  // Woken once its panel and transition are set.
        object->AddComponent<UiBox>().Stretch();
        group = &object->AddComponent<UiGroup>();
        content = &TheWorld().CreateObject("Content", object);
        content->AddComponent<UiBox>().SetAnchoredPosition({10, 20});
        content->AddComponent<Image>();
        // The bus holds on to the fixture, so TearDown has to take this handler off again before
        // the fixture is destroyed.
        UIEventBus::Subscribe(this, &TransitionTest::OnOpened);
    }
    void TearDown() override { UIEventBus::Unsubscribe(this, &TransitionTest::OnOpened); }
    void OnOpened(const UIPanelOpenedEvent& event) {
        // Notes whether focus had already reached the panel when the event came; false means the
        // event was ahead of the focus.
        openedWhileTopScope.push_back(event.Panel && UIFocus::TopScope() == event.Panel);
    }

    // Takes a transition the test has already added. The fields are set before the object is
    // activated, so the panel finds them in place when it wakes.
    UIPanel& Panel(Component& transition) {
        UIPanel& panel = object->AddComponent<UIPanel>();
        panel.transitionBehaviour = &transition;
        panel.startHidden = true;
        object->SetActive(true);
        return panel;
    }
    // The fixture gives the content no group, so this can be read only where the test's transition
    // has put one there.
    float ContentAlpha() const { return content->GetComponent<UiGroup>()->Alpha(); }

    SceneObject *object = nullptr, *content = nullptr;
    UiGroup* group = nullptr;
    std::vector<bool> openedWhileTopScope;
};
}  // namespace

// At a half, 0.25 and 0.125 are the square and the cube, and 0.75 and 0.875 are one minus those.
// The last case shows that time is held at one: 1 - (1 - 1.4)² would give 0.84, not 1.
TEST(TransitionCurveTest, EasingCodesPickTheirCurves) {
    const std::tuple<int, float, float> cases[] = {
        {5, 0.5f, 0.25f}, {6, 0.5f, 0.75f}, {8, 0.5f, 0.125f}, {9, 0.5f, 0.875f}, {2, 0.5f, 0.5f}, {6, 1.4f, 1},
    };
    for (auto [code, t, expected] : cases) EXPECT_FLOAT_EQ(FadeTransition::Evaluate(code, t), expected) << code;
}

TEST_F(TransitionTest, AFadeReachesThreeQuartersHalfwayAndFocusArrivesAtTheEnd) {
    auto& fade = object->AddComponent<FadeTransition>();
    UIPanel& panel = Panel(fade);
    RunFrames(1, Step);
    panel.Open();
    EXPECT_EQ(openedWhileTopScope, std::vector<bool>{false}) << "announced before the transition runs";
    // Two frames of 0.05 make 0.1 seconds, half of the fade: 1 - (1 - 0.5)² = 0.75. Three more
    // bring it to 0.25 seconds, past the end.
    RunFrames(2, Step);
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
    EXPECT_TRUE(panel.IsTransitioning());
    EXPECT_FALSE(group->Interactable());
    EXPECT_NE(UIFocus::TopScope(), &panel);
    RunFrames(3, Step);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_FALSE(panel.IsTransitioning());
    EXPECT_EQ(UIFocus::TopScope(), &panel);

    panel.Close();
    RunFrames(1, Step);
    EXPECT_LT(group->Alpha(), 1);
    // Opened in the middle of the hide and checked before another frame runs, so the zero is set
    // by Open itself.
    panel.Open();
    EXPECT_EQ(group->Alpha(), 0) << "showing starts from hidden, even over a running hide";
}

TEST_F(TransitionTest, ChildContentScalesWithoutMovingAndDisablingPutsItBackAtRest) {
    auto& child = object->AddComponent<ChildContentTransition>();
    child.hiddenScale = {0.5f, 0.5f, 1};
    UIPanel& panel = Panel(child);
    RunFrames(1, Step);
    panel.Open();
    EXPECT_EQ(ContentAlpha(), 0);
    RunFrames(2, Step);
    const float scale = content->LocalScale().x;
    EXPECT_GT(scale, 0.5f);
    EXPECT_LT(scale, 1);
    EXPECT_EQ(content->GetComponent<UiBox>()->anchoredPosition, Vec2(10, 20)) << "no offset, no shift";
    RunFrames(5, Step);
    EXPECT_EQ(content->LocalScale().x, 1);
    EXPECT_EQ(group->Alpha(), 1) << "the panel's own group is not animated";

    panel.Close();
    RunFrames(2, Step);
    EXPECT_LT(ContentAlpha(), 1);
    // Switched off halfway through the hide. The content has to be back at full size and opacity
    // at once, or it would stay half faded with nothing left to finish the animation.
    child.SetEnabled(false);
    EXPECT_EQ(ContentAlpha(), 1);
    EXPECT_EQ(content->LocalScale().x, 1);
}

TEST_F(TransitionTest, ABehaviourThatIsNoTransitionIsNamedInAWarningAndThePanelSnaps) {
    // An Image is a component, so the field accepts it, but it cannot animate a panel.
    auto& image = *content->GetComponent<Image>();
    UIPanel& panel = Panel(image);
    RunFrames(1, Step);
    EXPECT_TRUE(
        log.Contains("warning: Panel: transitionBehaviour IUITransition uygulamıyor, animasyonsuz çalışılacak."));
    panel.Open();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_FALSE(panel.IsTransitioning());
    EXPECT_EQ(UIFocus::TopScope(), &panel) << "shown at once, focus included";
    panel.Close();
    // With no animation to wait for, Close turns the object off before it returns.
    EXPECT_FALSE(object->ActiveSelf());
}
