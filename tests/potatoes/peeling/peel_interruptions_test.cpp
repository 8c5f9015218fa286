// What happens to a stroke in progress when the game is interrupted: the potato destroyed, the menu
// button, a better knife bought, a panel opened, the screen resized. None leaves the player without
// controls, and none cuts what the player did not draw.
#include "carving/potato_carve_state.h"
#include "engine/host/engine.h"
#include "frame/panels/ui_manager.h"
#include "peel_fixture.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/tools/peel_tool_loadout.h"

namespace {

// Puts a peeling session in mid-stroke, interrupts it, then checks who has the controls and how
// much has been peeled. Each test begins at the bench with a session running, presses the blade
// with BeginStroke or a finger with BeginSwipe, sets off the interruption and runs frames before
// it checks anything. The peeled fraction is read before and after a movement, so a test sees
// whether that movement cut. The touch fixture reuses the same setup under the phone profile.
class PeelInterruptionTest : public PeelTest {
protected:
    explicit PeelInterruptionTest(HostProfile profile = HostProfile::Desktop) : PeelTest(profile) {}
    void SetUp() override {
        PeelTest::SetUp();
        // The box must be filled before the session starts, and with more than one potato: the
        // test that destroys the potato in hand starts at the bench again.
        FillRawBox(3);
        StartAtBench();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use
        // session->Current() without checking it.
        ASSERT_TRUE(session->IsActive());
    }
    /// The blade pressed and drawn a little way across the potato, short of a whole segment.
    void BeginStroke() {
        devices.MouseButton(MouseButton::Left, true);
        // Three moves of 0.004 make 0.012 in all, with a frame after each so that they arrive as
        // separate steps. The button is still down on return, and releasing it is left to the
        // caller.
        for (int i = 0; i < 3; ++i) {
            devices.MouseMotion(AimPixels({0.004f, 0}));
            RunFrames(1);
        }
    }
    // A potato without carve state counts as 0 peeled. Current() itself is not checked, so call
    // this only while the session holds a potato.
    float Peeled() const { return session->Current()->Carve() ? session->Current()->Carve()->PeeledFraction() : 0; }
    void ExpectWalkingAgain() {
        EXPECT_FALSE(session->IsActive());
        EXPECT_TRUE(player->ControlsEnabled());
        // A session with no knife at all passes as well as one whose knife is closed.
        EXPECT_FALSE(session->Knife() && session->Knife()->IsOpen());
    }
};

TEST_F(PeelInterruptionTest, PotatoDestroyedUnderTheBladeGivesTheControlsBack) {
    BeginStroke();
    // The left button is still held here and is released only after the controls are back, so the
    // recovery cannot depend on the player letting go.
    TheWorld().Destroy(session->Current()->Owner());
    RunFrames(2);
    ExpectWalkingAgain();
    EXPECT_TRUE(log.Contains("The potato in hand was destroyed"));
    devices.MouseButton(MouseButton::Left, false);
    StartAtBench();
    EXPECT_TRUE(session->IsActive()) << "the next potato can be peeled";
}

TEST_F(PeelInterruptionTest, MenuButtonEndsTheSessionFirstAndPausesOnlyAfter) {
    // Kept from before the interruption, because the check on where the potato went comes after
    // the session has ended.
    PotatoInstance* potato = session->Current();
    BeginStroke();
    devices.PadButton(GamepadButton::Start, true);
    RunFrames(1);
    devices.PadButton(GamepadButton::Start, false);
    devices.MouseButton(MouseButton::Left, false);
    RunFrames(2);
    ExpectWalkingAgain();
    EXPECT_TRUE(potato->IsParked()) << "the unfinished potato went back into the raw box";
    EXPECT_FALSE(UIManager::Instance()->IsAnyOpen()) << "ending the session took the press";
    devices.PadButton(GamepadButton::Start, true);
    RunFrames(1);
    devices.PadButton(GamepadButton::Start, false);
    RunFrames(2);
    EXPECT_TRUE(UIManager::Instance()->IsAnyOpen()) << "with no session the menu button pauses";
}

TEST_F(PeelInterruptionTest, BetterKnifeBoughtMidStrokeSwapsTheKnifeAndCuttingGoesOn) {
    const PeelKnife* before = session->Knife();
    BeginStroke();
    // The grant raises the knife family from tier 0 to tier 1 while the button is down. The single
    // frame after it is all the time the session gets to swap the knife.
    UpgradeManager::FindForScene()->Levels().Grant(UpgradeId::KnifeRusty, 1);
    RunFrames(1);
    EXPECT_EQ(session->Tool(), PeelToolLoadout::Instance()->CurrentTool(0));
    EXPECT_EQ(PeelToolLoadout::Instance()->CurrentTier(0), 1);
    ASSERT_NE(session->Knife(), nullptr);
    EXPECT_NE(session->Knife(), before);
    EXPECT_TRUE(session->Knife()->IsOpen());
    // Read after the swap, so any growth past it is the new knife's work. The button is never
    // released or pressed again in between.
    const float peeled = Peeled();
    for (int i = 0; i < 20; ++i) {
        devices.MouseMotion(AimPixels({0.006f, 0}));
        RunFrames(1);
    }
    EXPECT_GT(Peeled(), peeled);
    EXPECT_TRUE(session->IsActive());
}

TEST_F(PeelInterruptionTest, OpenPanelHoldsTheBladeUntilItIsPressedAgain) {
    BeginStroke();
    TestMenu menu;
    menu.open = true;
    const float peeled = Peeled();
    for (int i = 0; i < 20; ++i) {
        devices.MouseMotion(AimPixels({0.006f, 0}));
        RunFrames(1);
    }
    // Exact equality is meant: with nothing cut the fraction must not change at all.
    EXPECT_EQ(Peeled(), peeled) << "nothing is cut under a panel";
    menu.open = false;
    // Twenty moves of -0.006 undo the 0.12 swept under the panel, now with the panel closed and
    // the same press still held.
    for (int i = 0; i < 20; ++i) {
        devices.MouseMotion(AimPixels({-0.006f, 0}));
        RunFrames(1);
    }
    EXPECT_EQ(Peeled(), peeled) << "the button held through the panel stays blocked until released";
    // The release needs a frame of its own; without one, the press in BeginStroke could not be
    // told from the old one.
    devices.MouseButton(MouseButton::Left, false);
    RunFrames(1);
    BeginStroke();
    for (int i = 0; i < 20; ++i) {
        devices.MouseMotion(AimPixels({0.006f, 0}));
        RunFrames(1);
    }
    EXPECT_GT(Peeled(), peeled);
    EXPECT_TRUE(session->IsActive());
}

class PeelTouchInterruptionTest : public PeelInterruptionTest {
protected:
    PeelTouchInterruptionTest() : PeelInterruptionTest(HostProfile::Phone) {}
    // Turns an aim offset, a share of the viewport measured from its centre, into pixels. In a
    // viewport 1200 wide starting at 0, an x of 0.1 gives 0.6 * 1200 = 720. The viewport is read
    // on each call, so aims still land correctly after a resize.
    Vec2 Pixel(Vec2 aim) {
        const PixelRect rect = player->Camera()->GetComponent<Camera>()->PixelViewport();
        return {rect.x + (0.5f + aim.x) * rect.width, rect.y + (0.5f + aim.y) * rect.height};
    }
    /// A finger down on the middle of the potato and drawn some 13 mm across it, short of a whole
    /// segment: two sub-samples are recorded and nothing is cut yet.
    void BeginSwipe() {
        Finger(1, Pixel({0, 0}), TouchPhase::Began);
        RunFrames(1);
        // Four moves, at 0.0065, 0.013, 0.0195 and 0.026. The bound lies slightly above the last
        // one so that float rounding cannot drop it.
        for (float x = 0.0065f; x <= 0.0261f; x += 0.0065f) {
            Finger(1, Pixel({x, 0}), TouchPhase::Moved);
            RunFrames(1);
        }
    }
    void EndSwipe(Vec2 at) {
        Finger(1, Pixel(at), TouchPhase::Ended);
        RunFrames(2);
    }
};

TEST_F(PeelTouchInterruptionTest, ResizedScreenOrAnOpenedPanelDropsTheSwipeInProgress) {
    struct Case {
        const char* what;
        std::function<void()> interrupt, resume;
        bool cuts;
    };
    TestMenu menu;
    // The first row is the control: lifting the finger after the same short swipe does cut, so a
    // missing cut in the other rows comes from the interruption. The new screen size is not
    // restored, so the panel row runs on it too.
    const Case cases[] = {
        {"nothing", [] {}, [] {}, true},
        {"resize",
         [] {
             Engine::Current().SetScreen({1200, 700}, 160);
         },
         [] {}, false},
        {"panel", [&] { menu.open = true; }, [&] { menu.open = false; }, false},
    };
    for (const Case& c : cases) {
        // Read afresh for each case and again before the second swipe, since all cases peel the
        // same session and earlier cuts add up.
        float peeled = Peeled();
        BeginSwipe();
        c.interrupt();
        RunFrames(1);
        c.resume();
        EndSwipe({0.026f, 0});
        EXPECT_EQ(Peeled() > peeled, c.cuts) << c.what << ": only an uninterrupted swipe cuts";
        peeled = Peeled();
        BeginSwipe();
        for (float x = 0.03f; x <= 0.1f; x += 0.01f) {
            Finger(1, Pixel({x, 0}), TouchPhase::Moved);
            RunFrames(1);
        }
        EndSwipe({0.1f, 0});
        EXPECT_GT(Peeled(), peeled) << c.what << ": the next swipe cuts";
        EXPECT_TRUE(session->IsActive());
    }
}

}  // namespace
