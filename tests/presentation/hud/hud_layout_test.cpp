// What the display shows where and when: the use key only with something in reach, the objective plate
// clear of the phone's buttons at every shape of screen, and dimmed while a potato is peeled.
#include "../../potatoes/peeling/peel_fixture.h"
#include "../../progression/shift_fixture.h"
#include "engine/locale/localization.h"
#include "engine/ui/ui_group.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/interaction.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"
#include "presentation/hud/hud_clearance.h"
#include "presentation/hud/objective_hud.h"
#include "presentation/world/data_only/cabinet_door.h"

namespace {

// Raises the focus events itself, so no player has to walk up to a cabinet. The host profile is
// passed straight on, which lets the phone fixture below reuse the same helpers.
class HudLayoutTest : public ShiftTest {
protected:
    explicit HudLayoutTest(HostProfile profile = HostProfile::Desktop) : ShiftTest(profile) {}

    // Each call makes a fresh cabinet to act as the focused target. The event carries the caller's
    // pointer to the options, so the vector should outlive the focus, as the tests' locals do. The
    // frame run at the end lets the display take up the change before anything is checked.
    void Focus(const std::vector<InteractionOption>* options) {
        SceneObject& object = TheWorld().CreateObject("Cabinet");
        CabinetDoor& cabinet = object.AddComponent<CabinetDoor>();
        UIEventBus::Handlers<InteractionFocusChangedEvent>::Raise({nullptr, &cabinet, "Cabinet", options});
        RunFrames(1);
    }
    // An event with no fields filled in has a null target, which stands for nothing in reach.
    void Unfocus() {
        UIEventBus::Handlers<InteractionFocusChangedEvent>::Raise({});
        RunFrames(1);
    }
    // Asks for activity in the hierarchy, so a hidden parent counts as hidden even when the hint's
    // own flag is on.
    bool UseKeyShown() { return FindObject("HUD/Crosshair/Prompt/InteractHint")->ActiveInHierarchy(); }
    std::string UseKey() { return Find<Text>("HUD/Crosshair/Prompt/InteractHint/Key/Text").GetText(); }
    UiRect PlateOnScreen() { return Find<UiBox>("HUD/Objective plate").ScreenRect(); }
};

class PhoneHudLayoutTest : public HudLayoutTest {
protected:
    PhoneHudLayoutTest() : HudLayoutTest(HostProfile::Phone) {}
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: a plate from
// x 20 with width 300 ends at 320, and a button starting at 320 fails the test 320 < 320.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

TEST_F(HudLayoutTest, TheUseKeyShowsOnlyWhileSomethingUsableIsInReach) {
    EXPECT_FALSE(UseKeyShown()) << "nothing in reach at the start";
    const std::vector<InteractionOption> options{{"Open", std::make_shared<const InteractionOperation>([](auto&) {})}};
    Focus(&options);
    EXPECT_TRUE(UseKeyShown());
    EXPECT_EQ(UseKey(), "E");
    EXPECT_FLOAT_EQ(FindObject("HUD/Crosshair/Prompt/InteractHint")->GetComponent<UiGroup>()->Alpha(), 0.9f);
    Unfocus();
    EXPECT_FALSE(UseKeyShown());
}

TEST_F(PhoneHudLayoutTest, TheObjectivePlateKeepsClearOfTheButtonsAtEveryShapeOfScreen) {
    const TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    // Width over height runs from 1.33 (960x720) to 2.22 (1600x720), so both a squarish and a very
    // wide screen are tried.
    for (IVec2 screen : {IVec2(1280, 720), IVec2(1280, 800), IVec2(1600, 720), IVec2(2340, 1080), IVec2(960, 720)}) {
        Engine::Current().SetScreen(screen, 96);
        // The rectangles are read after frames have run at the new size; read at once, they could
        // still be those of the previous screen.
        RunFrames(3);
        const std::vector<UiRect> buttons = overlay.ShownButtonRects();
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(buttons.empty());
        for (const UiRect& button : buttons)
            EXPECT_FALSE(Overlap(PlateOnScreen(), button)) << screen.x << "x" << screen.y << " at " << button.x;
        // Moving down is how the plate gets clear of buttons, so its lower edge must be checked
        // against the bottom of the screen too.
        EXPECT_GT(PlateOnScreen().y, 0) << "still on screen";
        EXPECT_GE(PlateOnScreen().x, UiScreen::SafeArea().x) << "clear of the notch";
    }
}

TEST_F(HudLayoutTest, OnTheDesktopThePlateHangsAtItsPlaceAndKeycapsShowUntilAFingerPlays) {
    RunFrames(2);
    EXPECT_EQ(Find<HudClearance>("HUD/Objective plate").Offset(), Vec2(0, 0))
        << "the buttons are transparent and the whole screen is safe";
    const TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    EXPECT_TRUE(overlay.Visual("Jump")->keycap->ActiveSelf());
    EXPECT_FALSE(overlay.Visual("Attack")->keycap->ActiveSelf()) << "it has no key";
    Tap(GamepadButton::South);
    EXPECT_FALSE(overlay.Visual("Jump")->keycap->ActiveSelf()) << "a gamepad's player sees the glyphs alone";
}

TEST_F(PhoneHudLayoutTest, APhoneShowsNoKeyNames) {
    const TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    for (const TouchControlVisual& visual : overlay.Visuals())
        EXPECT_FALSE(visual.keycap->ActiveSelf()) << visual.caption;
    const std::vector<InteractionOption> options{{"Open", std::make_shared<const InteractionOperation>([](auto&) {})}};
    // The gamepad is used before the focus arrives, so the hint has a gamepad button it could
    // name; the phone must still show the glyph.
    Tap(GamepadButton::West);
    Focus(&options);
    EXPECT_TRUE(FindObject("HUD/Crosshair/Prompt/InteractHint/Key/Icon")->ActiveSelf())
        << "the use control's glyph in place of the gamepad's button";
    EXPECT_FALSE(FindObject("HUD/Crosshair/Prompt/InteractHint/Key/Text")->ActiveSelf());
}

TEST_F(PhoneHudLayoutTest, EveryControlsCaptionShowsWholeInBothLanguagesAtEveryShapeOfScreen) {
    // A potato in the hand brings out the throw and the two drop buttons.
    struct InHand : TouchShiftLink {
        // Overrides this one answer; the rest comes from the base link.
        int HandPotatoesInFlight() const override { return 1; }
    } inHand;
    // Kept so that the link in force before the test can be put back at its end.
    TouchShiftLink& shift = TouchShiftLink::Current();
    TouchShiftLink::Set(&inHand);
    const TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    for (IVec2 screen : {IVec2(1280, 720), IVec2(2400, 1080), IVec2(960, 720)}) {
        Engine::Current().SetScreen(screen, 96);
        // Each of the three screens is laid out in both languages, six layouts in all, since a
        // caption that fits in one may be cut in the other.
        for (const char* locale : {"en", "zh-Hans"}) {
            Localization::Main().SelectLocale(locale);
            RunFrames(3);
            int shown = 0;
            for (const TouchControlVisual& visual : overlay.Visuals()) {
                // Hidden controls are passed over, and the count of shown ones below keeps that
                // from emptying the check.
                if (!visual.slot->Owner().ActiveInHierarchy()) continue;
                ++shown;
                EXPECT_FALSE(visual.label->Layout().cut)
                    << screen.x << "x" << screen.y << " " << locale << ": " << visual.label->GetText();
            }
            EXPECT_GE(shown, 10) << "with the throw, the peeled and the raw";
        }
    }
    // The link set above points at a local object, so it must be replaced before the test returns.
    // The checks in between are EXPECTs, which do not leave the test early and skip this line.
    TouchShiftLink::Set(&shift);
}

TEST(HudClearanceTest, APlateMovesBelowTheButtonsInItsColumnsOnly) {
    const UiRect plate{20, 500, 300, 100};  // from 500 to 600 pixels up the screen
    struct Case {
        const char* what;
        std::vector<UiRect> buttons;
        float drop;
    };
    // The plate covers x 20 to 320 and its top is at 600. The first button starts at x 400,
    // outside those columns, so its height does not matter. The second has its lower edge at 560:
    // the top must come down to 560 - 10 = 550, a drop of 50. That puts the plate at 450 to 550,
    // onto the button at 440 to 480, so the top goes on to 430 and the drop is 170. The last
    // button ends at 140, far below the plate.
    const Case cases[] = {
        {"nothing near", {{400, 520, 80, 40}}, 0},
        {"a button across its top", {{40, 560, 80, 40}}, 50},  // its top edge 10 below the button
        {"a second button the move brings it onto", {{40, 560, 80, 40}, {200, 440, 80, 40}}, 170},
        {"a button well below", {{40, 100, 80, 40}}, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HudClearance::DropBelow(plate, c.buttons, 10), c.drop) << c.what;
}

TEST(HudClearanceTest, APlateMovesInsideTheSafeAreaFromEitherSide) {
    // The safe area runs from x 50 to 1230, and with the margin of 10 a plate must lie between 60
    // and 1220. A left edge at 20 needs +40; a right edge at 1000 + 260 = 1260 needs -40; a plate
    // from 100 to 400 needs nothing.
    const UiRect safe{50, 0, 1180, 720};  // a notch of 50 pixels on each side
    EXPECT_FLOAT_EQ(HudClearance::InsetInto({20, 500, 300, 100}, safe, 10), 40) << "under the left notch";
    EXPECT_FLOAT_EQ(HudClearance::InsetInto({1000, 500, 260, 100}, safe, 10), -40) << "under the right one";
    EXPECT_FLOAT_EQ(HudClearance::InsetInto({100, 500, 300, 100}, safe, 10), 0) << "already inside";
}

namespace {
class HudPeelTest : public PeelTest {};

class PhoneHudPeelTest : public PeelTest {
protected:
    PhoneHudPeelTest() : PeelTest(HostProfile::Phone) {}
};
}  // namespace

TEST_F(HudPeelTest, WhileAPotatoIsPeeledThePlateDimsAndTheReadoutLeadsWithItsShareOfTheGoal) {
    UiGroup& plate = Find<UiGroup>("HUD/Objective plate");
    EXPECT_EQ(plate.Alpha(), 1.0f);
    // The box gets its potato before the bench is started, and the assertion ends the test if no
    // session came of it, since the readout checked later belongs to the peeling.
    FillRawBox(1);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    PeelByMouse([] { return false; }, 2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(plate.Alpha(), 0.35f) << "the plate steps back while the potato is in hand";
    const TouchPeelReadout& readout = TheWorld().Find<TouchControlOverlay>()->PeelReadout();
    ASSERT_TRUE(readout.PlateShown());
    const std::string headline = readout.Readout()->GetText();
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix.
    EXPECT_EQ(headline.rfind("已削 ", 0), 0u) << "a first start speaks Chinese: " << headline;
    // The share already peeled depends on the strokes, so just the fixed goal after it is looked
    // for.
    EXPECT_NE(headline.find("/ 目标 97.0%"), std::string::npos) << headline;
    EXPECT_GT(readout.Bar()->fillAmount, 0.0f) << "some skin is off";
    EXPECT_LT(readout.Bar()->fillAmount, 1.0f);
    EXPECT_EQ(readout.DetailLine()->GetText().find('\n'), std::string::npos) << "the details run in one line";
    EXPECT_FALSE(readout.ReticleShown()) << "the mouse aims the knife itself; the reticle is for fingers";
}

TEST_F(PhoneHudPeelTest, AtTheBenchTheReadoutAndThePlateKeepClearOfTheButtons) {
    FillRawBox(1);
    StartAtBench();
    ASSERT_TRUE(session->IsActive());
    RunFrames(3);
    const TouchControlOverlay& overlay = *TheWorld().Find<TouchControlOverlay>();
    ASSERT_TRUE(overlay.PeelReadout().PlateShown());
    const UiRect readout = overlay.PeelReadout().Plate()->Rect()->ScreenRect();
    const UiRect plate = Find<UiBox>("HUD/Objective plate").ScreenRect();
    for (const TouchControlVisual& visual : overlay.Visuals()) {
        // A control that is not shown takes no room on the screen, so its slot may lie under a
        // plate.
        if (!visual.slot->Owner().ActiveInHierarchy()) continue;
        EXPECT_FALSE(Overlap(readout, visual.slot->ScreenRect())) << visual.caption;
        EXPECT_FALSE(Overlap(plate, visual.slot->ScreenRect())) << visual.caption;
    }
}
