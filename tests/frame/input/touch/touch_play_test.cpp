/*
 * Plays the running game through simulated fingers, keys and a gamepad, and checks what comes out
 * at the player, the virtual pad and the overlay. A test sets device state, runs frames so that
 * the input is taken in, and only then reads results, so the frame counts between the steps are
 * part of what is tested. Later tests replace parts of the surroundings: a second UI root, a
 * changed screen, a peeling shift or the desktop profile. Changes to the shared screen size and
 * shift link are put back within the test that makes them.
 */
#include "engine/input/input_action.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "engine/ui/ui_group.h"
#include "frame/input/input_scheme_tracker.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/modal_panels.h"
#include "touch_fixture.h"

#include <cmath>

namespace {

TEST_F(TouchTest, FingersAloneWalkLookJumpInteractAndOpenTheJournal) {
    ASSERT_TRUE(TouchControlOverlay::IsMovementReady(player));
    int interacts = 0;
    // The handler captures the local counter by reference. The subscription is declared after the
    // counter and so is destroyed before it.
    Subscription counting = player->Input().OnInteractPressed.Subscribe([&] { ++interacts; });
    const Vec3 start = Body().Position();
    const float yaw = Look().Yaw();
    // The left thumb pushes the stick forward while the right thumb swipes free space: both at once.
    Drag(1, At("Move", {0.4f, 0.5f}), At("Move", {0.4f, 0.5f}) + Vec2(0, 200), 4);
    Drag(2, Free({0.5f, 0.55f}), Free({0.6f, 0.55f}), 4);
    RunFrames(30);
    // The displacement is projected on the direction faced at the end, because the body turns
    // while it walks. Sideways movement adds nothing, and walking backwards would give a negative
    // value.
    EXPECT_GT(glm::dot(Body().Position() - start, Body().Forward()), 0.5f) << "walked forward";
    EXPECT_NE(Look().Yaw(), yaw) << "looked while walking";
    Finger(1, At("Move"), TouchPhase::Ended);
    Finger(2, Free({0.6f, 0.55f}), TouchPhase::Ended);
    RunFrames(2);
    EXPECT_EQ(Pad().leftStick, Vec2(0));

    // The height is read just before the jump, since the walk may have ended on other ground than
    // it began on.
    const float ground = Body().Position().y;
    Tap("Jump");
    RunFrames(10);
    EXPECT_GT(Body().Position().y, ground + 0.2f);
    // Landing comes first so that the interaction and the journal are tried from a standing
    // player. The wait gives up after three seconds.
    ASSERT_TRUE(RunUntil([this] { return Move().IsGrounded(); }, std::chrono::seconds(3)));

    Tap("Interact");
    EXPECT_EQ(interacts, 1);

    Tap("Journal");
    EXPECT_TRUE(Overlay().Panels().JournalOpen());
    EXPECT_TRUE(ModalPanels::AnyOpen());
    // The expected sentence follows the overlay's own language, so the test does not depend on the
    // locale it runs under.
    EXPECT_NE(
        Overlay().Panels().JournalText()->GetText().find(Overlay().IsChinese() ? "当前没有任务。" : "No active quest."),
        std::string::npos);
    // Press and release get a frame each, so the game sees both edges of the key.
    devices.Key(Key::Escape, true);
    RunFrames(1);
    devices.Key(Key::Escape, false);
    RunFrames(1);
    EXPECT_FALSE(Overlay().IsOpen()) << "the back button closes the journal";
    // With nothing open the same key does press Start, as
    // BackWithNothingOpenPressesTheMenuButtonForOneFrame shows. Here the open journal has to use
    // it up.
    EXPECT_FALSE(Pad().IsDown(GamepadButton::Start)) << "and does not reach the game as Menu";
}

TEST_F(TouchTest, ASwipeAcrossTheWholeSafeAreaTurns240DegreesScaledAsTheMouseIs) {
    const float yaw = Look().Yaw(), pitch = Look().Pitch();
    // The factor grows with the root of the sensitivity: 0.25 gives k = 1 and a turn of 60
    // degrees, while 1 gives k = 2 and 120 degrees.
    const float k = std::sqrt(4 * player->Input().mouseSensitivity);
    // A quarter of the width to the right and a tenth of the height up; the free look owes nothing to
    // the look action's own rotation speed.
    Drag(2, Free({0.4f, 0.5f}), Free({0.65f, 0.6f}), 5);
    RunFrames(1);
    // A quarter of 240 degrees is 60. Normalising keeps the difference right when the yaw wraps:
    // from 350 to 50 the raw difference is -300, which becomes 60. The comparison needs 60 * k to
    // stay below 180, so a sensitivity under 2.25.
    EXPECT_NEAR(PlayerLook::Normalize180(Look().Yaw() - yaw), 60 * k, 0.5f);
    // Height is converted with the degrees per pixel of the width, so both axes turn at one rate.
    // With a safe area of 1229 by 720, a tenth of the height is 72 pixels, and 72 * 240 / 1229 is
    // about 14.1 degrees.
    const float up = 0.1f * UiScreen::SafeArea().height * 240 / UiScreen::SafeArea().width;
    // Pitch falls as the view rises, hence the minus sign.
    EXPECT_NEAR(Look().Pitch() - pitch, -up * k, 0.5f) << "a swipe up looks up";
    Finger(2, Free({0.65f, 0.6f}), TouchPhase::Ended);
    RunFrames(1);
}

/// The phone with a desktop display in its scene: two roots named "UI", each with the tool widget and a
/// peel toggle, and a focus switch in the first.
class TouchOverDisplayTest : public TouchTest {
protected:
    void SetUp() override {
        // Subscribed before the base SetUp, because the roots are built when that call loads the
        // scene. Subscribing afterwards would leave both pointers null.
        Subscription built = SceneLoader::Loaded().Subscribe([this](Scene& scene) {
            for (SceneObject** root : {&first, &second}) {
                *root = &TheWorld().CreateInactiveObject("UI", scene, nullptr);
                SceneObject& hud = TheWorld().CreateInactiveObject("HUD", scene, *root);
                // The tool widget comes with a group and the toggle without one, so the test
                // covers a group that is reused as well as one that has to be added.
                TheWorld().CreateInactiveObject("ToolHUD", scene, &hud).AddComponent<UiGroup>();
                TheWorld().CreateInactiveObject("AutoHoldToggle", scene, &hud);
            }
            TheWorld().CreateInactiveObject("FocusUI", scene, first);
            // Roots are activated last, when the whole tree below them is in place.
            TheWorld().Activate(*first);
            TheWorld().Activate(*second);
        });
        TouchTest::SetUp();
    }
    // The path must exist below the root, as the found object is dereferenced at once. An object
    // without a group gives null, which is how an untouched toggle is recognised.
    UiGroup* GroupAt(SceneObject* root, std::string_view path) { return root->Find(path)->GetComponent<UiGroup>(); }

    SceneObject *first = nullptr, *second = nullptr;
};

TEST_F(TouchOverDisplayTest, TheFirstDisplaysToolWidgetTogglesAndFocusSwitchGiveWayToTheControls) {
    // Null here means the scene handler never ran, and the lookups below would have no root to
    // search.
    ASSERT_NE(second, nullptr);
    for (const char* path : {"HUD/ToolHUD", "HUD/AutoHoldToggle", "FocusUI"}) {
        const UiGroup* group = GroupAt(first, path);
        ASSERT_NE(group, nullptr) << path << " gets a group";
        EXPECT_EQ(group->Alpha(), 0) << path;
        EXPECT_FALSE(group->BlocksRaycasts()) << path;
        EXPECT_FALSE(group->Interactable()) << path;
    }
    EXPECT_EQ(GroupAt(second, "HUD/ToolHUD")->Alpha(), 1) << "a later root is not looked at";
    // SetUp gave this toggle no group, so null proves that nothing was added to it.
    EXPECT_EQ(GroupAt(second, "HUD/AutoHoldToggle"), nullptr);
}

TEST_F(TouchTest, EveryControlPillsIncludedGlowsWhileAFingerHoldsIt) {
    const Color pressed{1, 0.8f, 0.55f, 1}, rest{1, 1, 1, 1};
    for (const char* caption : {"Menu", "Journal", "Jump"}) {
        const Image& plate = *Overlay().Visual(caption)->plate;
        Finger(3, At(caption), TouchPhase::Began);
        RunFrames(1);
        // The colours are compared exactly, so the plate must have reached its full tint after one
        // frame, with no fade still under way.
        EXPECT_EQ(plate.color, pressed) << caption;
        Finger(3, At(caption), TouchPhase::Ended);
        RunFrames(2);
        Overlay().Close();  // The journal's button opened it.
        RunFrames(2);
        EXPECT_EQ(plate.color, rest) << caption;
    }
}

TEST_F(TouchTest, AGamepadAlonePlaysTheSameActions) {
    const Vec3 start = Body().Position();
    const float yaw = Look().Yaw();
    devices.PadAxis(GamepadAxis::LeftY, 1);
    devices.PadAxis(GamepadAxis::RightX, 1);
    RunFrames(30);
    // Plain distance is used here, not distance along the facing direction: the right stick turns
    // the view during all 30 frames, so the path is a curve.
    EXPECT_GT(glm::length(Body().Position() - start), 0.5f);
    EXPECT_NE(Look().Yaw(), yaw);
    // Both axes are centred before the jump, so that walking and turning do not carry on into it.
    devices.PadAxis(GamepadAxis::LeftY, 0);
    devices.PadAxis(GamepadAxis::RightX, 0);
    const float ground = Body().Position().y;
    devices.PadButton(GamepadButton::South, true);
    RunFrames(10);
    devices.PadButton(GamepadButton::South, false);
    EXPECT_GT(Body().Position().y, ground + 0.2f);
    ASSERT_TRUE(RunUntil([this] { return Move().IsGrounded(); }, std::chrono::seconds(3)));
    devices.PadButton(GamepadButton::Select, true);
    RunFrames(2);
    devices.PadButton(GamepadButton::Select, false);
    RunFrames(1);
    EXPECT_TRUE(Overlay().Panels().JournalOpen());
}

TEST_F(TouchTest, TheHelpAndTheJournalVeilTheWholeScreenTheNotchsStripIncluded) {
    // Without an inset the strip points below would lie inside the safe area and prove nothing.
    // With a width of 1280 and an inset of 51, the fraction 0.01 gives x = 12.8, well inside the
    // strip.
    ASSERT_GT(UiScreen::SafeArea().x, 0) << "the phone's notch insets the safe area";
    const auto panelAt = [](Vec2 point) -> const SceneObject* {
        // The ray may hit a child such as a label, so the search climbs through the parents to a
        // panel root. It gives null when nothing is hit or no ancestor is one of the two panels.
        const SceneObject* hit = UiEventRouter::Raycast(point);
        while (hit && hit->Name() != "Touch Instructions" && hit->Name() != "Touch Quest Journal") hit = hit->Parent();
        return hit;
    };
    // The point is taken while no panel is open, and is used later as a raw screen position.
    const Vec2 help = Overlay().Panels().HelpButton()->GetComponent<UiBox>()->ScreenRect().Center();
    for (const auto& [button, panel] :
         {std::pair{help, "Touch Instructions"}, {At("Journal"), "Touch Quest Journal"}}) {
        Finger(9, button, TouchPhase::Began);
        RunFrames(1);
        Finger(9, button, TouchPhase::Ended);
        RunFrames(2);
        ASSERT_TRUE(Overlay().IsOpen()) << panel;
        // The notch's strip, the corners and the middle of each edge.
        for (const Vec2& fraction : {Vec2(0.01f, 0.5f), Vec2(0.01f, 0.01f), Vec2(0.01f, 0.99f), Vec2(0.5f, 0.005f),
                                     Vec2(0.995f, 0.5f), Vec2(0.5f, 0.995f), Vec2(0.99f, 0.99f)}) {
            const SceneObject* covering = panelAt(fraction * Vec2(UiScreen::Size()));
            EXPECT_TRUE(covering && covering->Name() == panel)
                << panel << " leaves the game showing at " << fraction.x << ", " << fraction.y;
        }
        // The panel covers the screen, so it must be gone before the next button can be pressed.
        Overlay().Close();
        RunFrames(2);
    }
}

TEST_F(TouchTest, BackWithNothingOpenPressesTheMenuButtonForOneFrame) {
    int menus = 0;
    Subscription counting = player->Input().OnMenuPressed.Subscribe([&] { ++menus; });
    // An ordinary key first makes the keyboard the current scheme. Otherwise the last check could
    // not tell whether the relayed Start button had switched it.
    devices.Key(Key::E, true);
    RunFrames(1);
    devices.Key(Key::E, false);
    ASSERT_EQ(InputSchemeTracker::Current(), "Keyboard&Mouse");
    devices.Key(Key::Escape, true);
    RunFrames(1);
    EXPECT_TRUE(Pad().IsDown(GamepadButton::Start));
    devices.Key(Key::Escape, false);
    RunFrames(3);
    EXPECT_FALSE(Pad().IsDown(GamepadButton::Start));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(InputSchemeTracker::Current(), "Keyboard&Mouse") << "the relayed escape key keeps the keyboard's prompts";
}

/// A finger holds the stick forward when something takes the screen away from it.
class TouchInterruptionTest : public TouchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TouchInterruptionTest, NeverLeavesTheStickHeld) {
    // Turned into a std::string so that the comparisons below compare characters and not pointers.
    const std::string what = GetParam();
    Drag(1, At("Move"), At("Move") + Vec2(0, 150), 3);
    // The stick must really be held first, or the zero checked after the interruption would mean
    // nothing.
    ASSERT_GT(Pad().leftStick.y, 0.5f);
    TestMenu menu;
    if (what == "cancel") Finger(1, At("Move") + Vec2(0, 150), TouchPhase::Canceled);
    if (what == "panel") menu.open = true;
    if (what == "resize") UiScreen::Set({1600, 720}, 0, {64, 0, 1536, 720});
    if (what == "focus") Overlay().Gamepad().ApplicationSuspended();
    RunFrames(3);
    EXPECT_EQ(Pad().leftStick, Vec2(0));
    // Measured after the interruption has had three frames to act, so the last steps of the walk
    // are not counted.
    const Vec3 held = Body().Position();
    Finger(1, At("Move") + Vec2(0, 180), TouchPhase::Moved);
    RunFrames(10);
    EXPECT_EQ(Pad().leftStick, Vec2(0)) << "the old finger writes nothing more";
    EXPECT_LT(glm::length(Body().Position() - held), 0.05f);
    // Puts the screen back for the tests that follow. The checks after the resize are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    UiScreen::Set({1280, 720}, 0, {51, 0, 1229, 720});
}

// These names must match the comparisons in the test. One without a match would interrupt nothing,
// and the stick would still be held at the first zero check.
INSTANTIATE_TEST_SUITE_P(Interruptions, TouchInterruptionTest, ::testing::Values("cancel", "panel", "resize", "focus"));

/// A bench with the potato under every finger, the touch layer's link while it lives; the link it replaced
/// comes back however the test ends.
struct PeelingShift : TouchShiftLink {
    PeelingShift() { TouchShiftLink::Set(this); }
    ~PeelingShift() override { TouchShiftLink::Set(installed); }
    // Member initialisers run before the constructor's body, so this takes the previous link
    // before Set replaces it. Reading it after Set would store this object itself, and the
    // destructor would restore nothing.
    TouchShiftLink* const installed = &TouchShiftLink::Current();
    bool IsPeeling() const override { return true; }
    bool CanStartDirectTouch(Vec2) const override { return true; }
};

TEST_F(TouchTest, ASwipeOnThePotatoCutsInTheFrameItArrives) {
    const PeelingShift shift;
    RunFrames(2);
    EXPECT_TRUE(Overlay().Visual("Rotate")->slot->Owner().ActiveInHierarchy()) << "the workbench layout shows";
    EXPECT_FALSE(Overlay().Visual("Move")->slot->Owner().ActiveInHierarchy());
    TouchGamepad& pad = Overlay().Gamepad();
    TouchGamepad::PeelSample sample;
    Finger(1, Free({0.5f, 0.6f}), TouchPhase::Began);
    RunFrames(1);
    ASSERT_TRUE(pad.TryReadPeelSample(sample));
    EXPECT_EQ(sample.phase, TouchGamepad::PeelPhase::Begin);
    Finger(1, Free({0.5f, 0.6f}) + Vec2(3, 0), TouchPhase::Moved);
    RunFrames(1);
    ASSERT_TRUE(pad.TryReadPeelSample(sample)) << "a move of three pixels already cuts: no drag threshold";
    EXPECT_EQ(sample.phase, TouchGamepad::PeelPhase::Move);
    // Both sides come from the same arithmetic, so exact equality holds: the sample carries the
    // finger's own position, neither smoothed nor offset.
    EXPECT_EQ(sample.point, Free({0.5f, 0.6f}) + Vec2(3, 0));
}

class DesktopTouchTest : public TouchTest {
protected:
    // Same fixture under the desktop profile, where the controls are active from the start but
    // their buttons stay unseen until a finger touches the screen.
    DesktopTouchTest() : TouchTest(HostProfile::Desktop) {}
};

TEST_F(DesktopTouchTest, TheLayerLivesOnWithTransparentButtonsTabOpensTheJournalAndEscapeGoesBack) {
    RunFrames(2);
    EXPECT_FALSE(Overlay().ButtonsShown());
    EXPECT_TRUE(Overlay().ControlsVisible());
    devices.Key(Key::Tab, true);
    RunFrames(1);
    devices.Key(Key::Tab, false);
    RunFrames(1);
    EXPECT_TRUE(Overlay().Panels().JournalOpen());
    devices.Key(Key::Escape, true);
    RunFrames(1);
    devices.Key(Key::Escape, false);
    RunFrames(2);
    EXPECT_FALSE(Overlay().IsOpen());
    Finger(4, Free({0.5f, 0.5f}), TouchPhase::Began);
    RunFrames(1);
    EXPECT_TRUE(Overlay().ButtonsShown()) << "a finger on the screen shows the buttons";
}

TEST_F(DesktopTouchTest, TheJournalKeyPutsTheJournalAwayAsItTookItOut) {
    RunFrames(2);
    // Presses and releases the key once and reports whether the journal is then open. The calls
    // below depend on their order, since each one starts from the state the last one left.
    const auto tab = [this] {
        devices.Key(Key::Tab, true);
        RunFrames(1);
        devices.Key(Key::Tab, false);
        RunFrames(2);
        return Overlay().Panels().JournalOpen();
    };
    EXPECT_TRUE(tab()) << "Tab takes the journal out";
    EXPECT_FALSE(tab()) << "Tab again puts it away";
    EXPECT_TRUE(Overlay().ControlsVisible()) << "the controls come back with the journal away";
    EXPECT_TRUE(tab()) << "and a third press takes it out again";
}

}  // namespace
