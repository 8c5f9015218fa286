// Panels driven as a player drives them: by the mouse and by a gamepad through the real input system.
#include "engine/input/input_action_map.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event_router.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/shift_loading_overlay.h"
#include "persistence/settings/input_bindings.h"
#include "progression/story/data_only/ending.h"
#include "support/game_fixture.h"

namespace {
// The fixture every panel test shares: two panels of buttons on one canvas, a manager that knows
// the pause panel, and a gamepad. Each click appends the button's name to `clicks`, so a test can
// compare the whole sequence and catch an extra click as well as a missing one.
class PanelTest : public GameTest {
protected:
    void SetUp() override {
        StartGame("Floor");
        SceneObject& root = TheWorld().CreateObject("UI");
        root.AddComponent<UiBox>();
        root.AddComponent<Canvas>();
        TheWorld().CreateObject("UiEventRouter").AddComponent<UiEventRouter>();
        manager = &TheWorld().CreateObject("Panels").AddComponent<UIManager>();
        pause = MakePanel(root, "Pause", {"Resume", "Settings", "Quit"});
        settings = MakePanel(root, "Settings", {"Back", "Reset"});
        // The manager is given the pause panel alone, which is what HandleEscape opens. The
        // settings panel is reached by passing it to Show.
        manager->pausePanel = pause;
        pad = &Input().AddGamepad("MarvolkTouch");
        RunFrames(1);
    }

    UIPanel* MakePanel(SceneObject& root, const std::string& name, std::vector<std::string> buttons) {
        SceneObject& object = TheWorld().CreateObject(name, &root);
        object.AddComponent<UiBox>().Stretch();
        object.AddComponent<UiGroup>();
        object.AddComponent<Image>();
        auto& panel = object.AddComponent<UIPanel>();
        // Set before the first frame runs, because the tests count on both panels being closed
        // until HandleEscape or Show opens them.
        panel.startHidden = true;
        for (size_t i = 0; i < buttons.size(); ++i) {
            SceneObject& child = TheWorld().CreateObject(buttons[i], &object);
            auto& rect = child.AddComponent<UiBox>();
            // A column from the top in list order: the first button sits at 100, the second at 20,
            // the third at -60. At 60 high that leaves gaps of 20, and moving down with the pad
            // follows the order of the list.
            rect.SetAnchoredPosition({0, 100.0f - 80.0f * float(i)});
            rect.SetSizeDelta({200, 60});
            child.AddComponent<Image>();
            // The name is copied into the handler because `buttons` is gone once this method
            // returns, while the handler lives on in `subscriptions`.
            subscriptions.Add(
                child.AddComponent<Button>().onClick.Subscribe([this, name = buttons[i]] { clicks.push_back(name); }));
        }
        return &panel;
    }

    // Press and release go into separate frames, so a tap takes two frames and the press is
    // current during the first one. The empty state lets go of everything on the pad.
    void Tap(GamepadButton button) {
        GamepadState state;
        state.SetButton(button, true);
        Input().Queue(pad->Id(), Gamepad::StateEvent(state));
        RunFrames(1);
        Input().Queue(pad->Id(), Gamepad::StateEvent({}));
        RunFrames(1);
    }

    // An empty string stands for no selection, so a test can compare names without checking for
    // null first.
    std::string Selected() {
        SceneObject* selected = UiEventRouter::Current()->Selected();
        return selected ? selected->Name() : "";
    }

    UIManager* manager = nullptr;
    UIPanel *pause = nullptr, *settings = nullptr;
    Gamepad* pad = nullptr;
    std::vector<std::string> clicks;
    Subscriptions subscriptions;
};
}  // namespace

TEST_F(PanelTest, GamepadSelectionStaysInsideTheTopPanel) {
    manager->HandleEscape();
    Tap(GamepadButton::DpadDown);
    // This is the pause panel's second button, not the settings panel of the same name.
    EXPECT_EQ(Selected(), "Settings") << "the first press picks the first control, the next moves down";
    manager->Show(settings);
    RunFrames(1);
    EXPECT_EQ(Selected(), "Back");
    // The steps run off both ends of a column of two. The pause panel is still open behind with
    // its buttons at the same x: its Quit at -60 lies right below Reset at 20, so the second press
    // down would land there if the search were not kept inside the top panel.
    for (GamepadButton button : {GamepadButton::DpadDown, GamepadButton::DpadDown, GamepadButton::DpadUp,
                                 GamepadButton::DpadUp, GamepadButton::DpadUp, GamepadButton::DpadLeft}) {
        Tap(button);
        EXPECT_TRUE(UIFocus::IsInside(UiEventRouter::Current()->Selected(), &settings->Owner())) << Selected();
    }
    Tap(GamepadButton::South);
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"}) << "south presses the selection, not a control behind";
}

TEST_F(PanelTest, EscapeAndCancelWalkTheHistoryBack) {
    manager->HandleEscape();
    manager->Show(settings);
    RunFrames(1);
    // Pause and then settings. With both in the history, one press of East has to close the upper
    // panel and leave the lower one open.
    ASSERT_EQ(manager->History().size(), 2u);
    Tap(GamepadButton::East);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(pause->IsOpen());
    // The call that opened the pause panel also closes it when it is the one on top.
    manager->HandleEscape();
    EXPECT_FALSE(pause->IsOpen());
    Tap(GamepadButton::East);
    EXPECT_FALSE(pause->IsOpen()) << "cancel with nothing open never pauses";
}

TEST_F(PanelTest, TheButtonThatClosesAPanelDoesNotReachPlayTheSameFrame) {
    manager->HandleEscape();
    // A second handler on Resume beside the fixture's own, so the same press is both recorded in
    // `clicks` and closes the panel.
    subscriptions.Add(
        pause->Owner().Find("Resume")->GetComponent<Button>()->onClick.Subscribe([this] { pause->Close(); }));
    InputAction* jump = Input().Assets().front()->FindAction("Player/Jump");
    ASSERT_NE(jump, nullptr);
    // Play's action has to be live while the panel is open. With its map off, the count below
    // could stay zero without proving anything.
    jump->Map().Enable();
    RunFrames(1);
    int jumpsSeenByPlay = 0;
    // Looks at the end of the frame, when Resume may already have closed the panel. That is the
    // frame at risk: no panel is open any more, yet the press is still new. The subscription is
    // declared after the counter its handler refers to, so it is destroyed first.
    Subscription watch = TheWorld().FrameEnded().Subscribe([&] {
        if (!UIFocus::AnyOpen() && jump->WasPressedThisFrame()) ++jumpsSeenByPlay;
    });
    Tap(GamepadButton::South);
    EXPECT_EQ(clicks, std::vector<std::string>{"Resume"}) << "with nothing selected, south presses the default";
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_EQ(jumpsSeenByPlay, 0);
}

TEST_F(PanelTest, EscapeDoesNothingUnderTheLoadingCoverWhileAKeyIsReboundOrAnEndingRuns) {
    // One blocker at a time is set, tried and cleared, so each refusal can come from that blocker
    // alone. They are static state and would otherwise carry over into the next step.
    ShiftLoadingOverlay::BlocksGameplay = true;
    manager->HandleEscape();
    ShiftLoadingOverlay::BlocksGameplay = false;
    EXPECT_FALSE(pause->IsOpen());
    InputBindings::SetRebindInProgress(true);
    manager->HandleEscape();
    InputBindings::SetRebindInProgress(false);
    EXPECT_FALSE(pause->IsOpen());
    EndingSequenceUI::SetInstance(&TheWorld().CreateObject("Ending").AddComponent<EndingSequenceUI>());
    manager->HandleEscape();
    EndingSequenceUI::SetInstance(nullptr);
    EXPECT_FALSE(pause->IsOpen());
    // The counter-check: with all three cleared, the same call opens the panel, so the refusals
    // above were due to the blockers.
    manager->HandleEscape();
    EXPECT_TRUE(pause->IsOpen());
}

TEST_F(PanelTest, TheMouseClicksButtonsUnlessPlayHoldsIt) {
    manager->HandleEscape();
    RunFrames(1);
    InputDevice* mouse = Input().FindDevice("Mouse");
    ASSERT_NE(mouse, nullptr);
    // Read after the panel has been open for a frame and kept as a copy, so both clicks aim at the
    // same point.
    const UiRect quit = pause->Owner().Find("Quit")->GetComponent<UiBox>()->ScreenRect();
    const auto click = [&] {
        Input().Queue(mouse->Id(), Mouse::PositionEvent(quit.Center()));
        Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, true));
        RunFrames(1);
        Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, false));
        RunFrames(1);
    };
    click();
    EXPECT_EQ(clicks, std::vector<std::string>{"Quit"});
    Engine::Current().HostInput().SetMouseCaptured(true);
    click();
    EXPECT_EQ(clicks.size(), 1u) << "a captured mouse sends canvases nothing";
}

TEST_F(PanelTest, AClickOrATapThatComesAndGoesWithinOneFrameStillClicks) {
    manager->HandleEscape();
    RunFrames(1);
    InputDevice* mouse = Input().FindDevice("Mouse");
    InputDevice* screen = Input().FindDevice("Touchscreen");
    // A touchscreen is added when the host brings none, so the test runs on either kind.
    if (!screen) screen = &Input().AddTouchscreen();
    ASSERT_NE(mouse, nullptr);
    const Vec2 quit = pause->Owner().Find("Quit")->GetComponent<UiBox>()->ScreenRect().Center();
    const Vec2 resume = pause->Owner().Find("Resume")->GetComponent<UiBox>()->ScreenRect().Center();

    // A slow frame gathers the press and the release of a quick click.
    Input().Queue(mouse->Id(), Mouse::PositionEvent(quit));
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, true));
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, false));
    RunFrames(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Quit"});

    // A release and a new press in one frame: the held button is let go and pressed again.
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, true));
    RunFrames(1);
    // The release finishes the click begun a frame earlier and the new press begins another, which
    // the last release finishes. That makes two more clicks on top of the first, three in all.
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, false));
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, true));
    RunFrames(1);
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, false));
    RunFrames(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Quit", "Quit", "Quit"}));

    // A finger that touches and lifts within one frame is a tap.
    Input().Queue(screen->Id(), Touchscreen::TouchEvent(7, resume, TouchPhase::Began));
    Input().Queue(screen->Id(), Touchscreen::TouchEvent(7, resume, TouchPhase::Ended));
    RunFrames(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Quit", "Quit", "Quit", "Resume"}));
}
