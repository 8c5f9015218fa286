/*
 * Plays the interactor from the player's side: a lever stands in the line of sight, and keys and
 * mouse motion decide what happens to it. The lever counts how often it is used or refused, while
 * the fixture records the focus and progress events from the bus. Tests compare those counts and
 * lists after running frames. Settings changed on the lever or the player are followed by a frame
 * before the keys are judged, so that the interactor has seen them.
 */
#include "player_fixture.h"

#include "frame/player/interactor.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"

namespace {

using namespace std::chrono_literals;

/// A usable thing in front of the player: a verb by press, by hold or sustained.
class Lever : public InteractableBehaviour {
public:
    // The fields below are switched by the tests while the game runs, and the overrides return
    // them afresh on each call, so a change counts from the next time the interactor asks.
    AUTHORED_EXTENDS(Lever, InteractableBehaviour)
    bool sustained = false;
    bool usable = true;
    int pulls = 0, denials = 0;
    std::string Prompt() const override { return "Pull"; }
    bool CanInteract() const override { return usable; }
    bool Sustained() const override { return sustained; }
    void OnInteract(Interactor&) override { ++pulls; }
    void OnInteractDenied(Interactor&) override { ++denials; }
};

class InteractorTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base has to build the world and the player first. The handlers are added before any
        // frame runs, so the very first focus on the lever is recorded too.
        PlayerTest::SetUp();
        lever = &Box("Lever", {0, 1.6f, 1.5f}, {0.4f, 0.4f, 0.2f}).AddComponent<Lever>();
        UIEventBus::Subscribe(this, &InteractorTest::OnFocus);
        UIEventBus::Subscribe(this, &InteractorTest::OnHold);
        RunFrames(2);
    }
    void TearDown() override {
        UIEventBus::Unsubscribe(this, &InteractorTest::OnFocus);
        UIEventBus::Unsubscribe(this, &InteractorTest::OnHold);
    }
    void OnFocus(const InteractionFocusChangedEvent& event) { focusNames.push_back(event.TargetName); }
    void OnHold(const InteractionHoldProgressEvent& event) { progress.push_back(event.Progress01); }

    Lever* lever = nullptr;
    std::vector<std::string> focusNames;
    std::vector<float> progress;
};

TEST_F(InteractorTest, LookingAtTheLeverFocusesItAndPressingUsesIt) {
    EXPECT_EQ(focusNames, std::vector<std::string>{"Lever"});
    EXPECT_EQ(player->GetInteractor().Focused(), lever);
    Tap(Key::E);
    EXPECT_EQ(lever->pulls, 1);
    lever->usable = false;
    RunFrames(1);
    Tap(Key::E);
    EXPECT_EQ(lever->pulls, 1);
    EXPECT_EQ(lever->denials, 1) << "a disabled press verb reports the denial";
    devices.MouseMotion({400, 0});
    RunFrames(1);
    EXPECT_EQ(focusNames.back(), "") << "looking away clears the crosshair";
}

TEST_F(InteractorTest, AHoldFiresOnceWhenFullAndARingShowsItsProgress) {
    lever->holdDuration = 1;
    RunFrames(1);
    // Half a second of a one-second hold: the ring should get to about 0.5, and letting go must
    // drop the progress without a pull.
    Hold({Key::E});
    RunFor(0.5s);
    Release({Key::E});
    RunFrames(1);
    EXPECT_EQ(lever->pulls, 0);
    EXPECT_NEAR(*std::max_element(progress.begin(), progress.end()), 0.5f, 0.05f);
    EXPECT_EQ(progress.back(), 0) << "released, the ring empties";
    // Held for twice the duration, so a hold that started over after firing would pull a second
    // time.
    Hold({Key::E});
    RunFor(2s);
    EXPECT_EQ(lever->pulls, 1) << "once, and not again until released";
    EXPECT_EQ(progress.back(), 0);
}

TEST_F(InteractorTest, ASustainedVerbRunsEveryFrameWhileHeld) {
    lever->sustained = true;
    RunFrames(1);
    Hold({Key::E});
    RunFrames(10);
    Release({Key::E});
    RunFrames(5);
    // One pull for each of the ten frames held, and none in the five after the release.
    EXPECT_EQ(lever->pulls, 10);
    EXPECT_TRUE(std::all_of(progress.begin(), progress.end(), [](float p) { return p == 0; }));
}

TEST_F(InteractorTest, ControlsComingBackIgnoreTheButtonForAFrameAndTurningThemOffClearsTheFocus) {
    player->SetControlsEnabled(false, true);
    EXPECT_EQ(player->GetInteractor().Focused(), nullptr);
    EXPECT_EQ(focusNames.back(), "");
    // The key goes down while the controls are off and is still down when they return, so it must
    // not count as a fresh press.
    devices.Key(Key::E, true);
    RunFrames(1);
    player->SetControlsEnabled(true, true);
    RunFrames(1);
    EXPECT_EQ(lever->pulls, 0);
}

TEST_F(InteractorTest, AGlassPaneInFrontHidesTheLeverAndTheLeversOwnReachCapsIt) {
    struct Case {
        const char* name;
        float maxDistance;
        bool pane;
        bool focused;
    };
    // Zero leaves the lever without a limit of its own, as the first case shows. A limit of 1
    // falls short of a lever placed at 1.5, and the pane at 1 stands in between.
    const Case cases[] = {
        {"in reach", 0, false, true},
        {"beyond its own reach", 1, false, false},
        {"behind glass", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lever->maxInteractDistance = c.maxDistance;
        SceneObject* pane = c.pane ? &Box("Pane", {0, 1.6f, 1}, {1, 1, 0.02f}) : nullptr;
        RunFrames(2);
        EXPECT_EQ(player->GetInteractor().Focused() == lever, c.focused);
        if (pane) TheWorld().Destroy(*pane);
        // Gives the world a frame without the pane, so it cannot hide the lever in a later case.
        RunFrames(1);
    }
}

}  // namespace
