/*
 * Feeds hand-made pointer events straight into the handlers of touch zones and reads what they
 * write to the active touch gamepad. The pad's own State changes during the call, while its Device
 * shows the input after a frame has run, so tests of timing run frames and tests of arithmetic do
 * not. Peeling goes through a queue of samples and a separate rotation value, both emptied by
 * reading.
 */
#include "engine/input/gamepad.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/input/touch_gamepad.h"
#include "support/game_fixture.h"

#include <memory>
#include <vector>

namespace {
using Mode = TouchGamepadZone::Mode;
// The number a zone is configured with. The tests below read it back as GamepadButton::South.
constexpr int South = 6;

/// A bench with the potato under every finger.
struct PeelingShift : TouchShiftLink {
    bool IsPeeling() const override { return true; }
    bool CanStartDirectTouch(Vec2) const override { return true; }
};

class TouchZoneTest : public GameTest {
protected:
    void SetUp() override {
        // The active pad is looked up after the start, as the running game provides it.
        StartGame();
        pad = TouchGamepad::Active();
        ASSERT_NE(pad, nullptr);
    }
    // The shift's own link, which the game installs once for the whole program, comes back after a test.
    void TearDown() override { TouchShiftLink::Set(installedLink); }
    TouchShiftLink* const installedLink = &TouchShiftLink::Current();
    TouchGamepadZone& Zone(Mode mode, int button = 0) {
        auto& zone = TheWorld().CreateObject("Zone").AddComponent<TouchGamepadZone>();
        zone.Configure(*pad, mode, button);
        return zone;
    }
    // The pointer id stands for the finger: a zone uses it to tell the finger that holds it from
    // the others.
    static PointerEventData At(int64_t finger, Vec2 position) {
        PointerEventData e;
        e.pointerId = finger;
        e.type = PointerType::Touch;
        e.position = position;
        return e;
    }
    // Reads the device the game's input sees, not the pad's immediate state.
    bool DeviceDown(GamepadButton button) { return pad->Device()->State().IsDown(button); }

    TouchGamepad* pad = nullptr;
};

TEST_F(TouchZoneTest, AButtonHeldByTwoZonesStaysDownUntilTheLastLetsGo) {
    TouchGamepadZone &a = Zone(Mode::Button, South), &b = Zone(Mode::Button, South);
    RunFrames(1);
    a.OnPointerDown(At(1, {10, 10}));
    b.OnPointerDown(At(2, {20, 10}));
    RunFrames(1);
    // Two presses make a count of 2, and this release leaves 1, so the button stays down.
    a.OnPointerUp(At(1, {10, 10}));
    RunFrames(2);
    EXPECT_TRUE(pad->State().IsDown(GamepadButton::South));
    b.OnPointerUp(At(2, {20, 10}));
    RunFrames(2);
    EXPECT_FALSE(pad->State().IsDown(GamepadButton::South));
    // The count is 0 here. If this release took it to -1, the press after it would reach just 0
    // and the button would stay up.
    pad->SetButton(South, false);
    pad->SetButton(South, true);
    EXPECT_TRUE(pad->State().IsDown(GamepadButton::South)) << "a stray release never drives the count below zero";
}

TEST_F(TouchZoneTest, ATapWithinOneFrameIsSeenByTheNextInputUpdate) {
    TouchGamepadZone& jump = Zone(Mode::Button, South);
    RunFrames(1);
    jump.OnPointerDown(At(1, {10, 10}));
    // Down and up arrive with no frame between them, so the pad has to keep the press until one
    // update has seen it.
    jump.OnPointerUp(At(1, {10, 10}));
    RunFrames(1);
    EXPECT_TRUE(DeviceDown(GamepadButton::South));
    RunFrames(2);
    EXPECT_FALSE(DeviceDown(GamepadButton::South));
}

TEST_F(TouchZoneTest, AStickDraggedTwoRadiiAwayReportsFullDeflection) {
    TouchGamepadZone& move = Zone(Mode::Move);
    move.OnPointerDown(At(1, {100, 100}));
    // The radius is a fraction of the screen height, 720 here.
    const float radius = move.radiusFraction * 720;
    move.OnDrag(At(1, {100 + 2 * radius, 100}));
    EXPECT_NEAR(pad->State().leftStick.x, 1, 1e-5);
    move.OnPointerDown(At(2, {300, 300}));
    move.OnPointerUp(At(2, {300, 300}));
    EXPECT_NEAR(pad->State().leftStick.x, 1, 1e-5) << "a second finger is ignored";
    move.OnPointerUp(At(1, {100 + 2 * radius, 100}));
    EXPECT_EQ(pad->State().leftStick, Vec2(0));
}

TEST_F(TouchZoneTest, OnThePotatoOneFingerPeelsASecondRotatesAndAThirdIsIgnored) {
    PeelingShift shift;
    TouchShiftLink::Set(&shift);
    TouchGamepadZone& surface = Zone(Mode::PeelSwipe);
    surface.OnPointerDown(At(1, {400, 300}));
    surface.OnDrag(At(1, {410, 300}));
    // At this size a float cannot hold the difference, so the value equals 300 and the drag
    // repeats the last position. It must add no second Move.
    surface.OnDrag(At(1, {410, 300.000001f}));
    surface.OnPointerDown(At(2, {800, 300}));
    surface.OnDrag(At(2, {800, 372}));
    surface.OnPointerDown(At(3, {900, 300}));
    EXPECT_FALSE(pad->TryClaimPeelRotation(3)) << "finger 2 holds the rotation";
    std::vector<TouchGamepad::PeelPhase> phases;
    TouchGamepad::PeelSample sample;
    while (pad->TryReadPeelSample(sample)) phases.push_back(sample.phase);
    EXPECT_EQ(phases, (std::vector{TouchGamepad::PeelPhase::Begin, TouchGamepad::PeelPhase::Move}));
    // Finger 2 moved 72 pixels, a tenth of the height, which makes 18 degrees.
    EXPECT_NEAR(pad->TakePeelRotation().y, 72 * 180.0f / 720, 1e-3) << "the safe area's height turns 180 degrees";
    surface.SetInputAvailable(false);
    // The loop above emptied the queue, so the next sample can come only from making the surface
    // unavailable.
    ASSERT_TRUE(pad->TryReadPeelSample(sample));
    EXPECT_EQ(sample.phase, TouchGamepad::PeelPhase::Cancel) << "an unavailable surface cancels the stroke";
    pad->QueuePeelSample(TouchGamepad::PeelPhase::Begin, {1, 1});
    RunFrames(2);
    EXPECT_FALSE(pad->TryReadPeelSample(sample)) << "samples older than a frame are dropped";
}

TEST_F(TouchZoneTest, AResetEndsEveryGrabAndTheOldFingerWritesNothingMore) {
    TouchGamepadZone& crouch = Zone(Mode::ToggleButton, 5);
    TouchGamepadZone& move = Zone(Mode::Move);
    crouch.OnPointerDown(At(1, {10, 10}));
    move.OnPointerDown(At(2, {100, 100}));
    move.OnDrag(At(2, {150, 100}));
    // The version goes up by one with the reset, while both fingers are still down and no release
    // has reached the zones.
    const int version = pad->ResetVersion();
    pad->ResetInput();
    EXPECT_EQ(pad->ResetVersion(), version + 1);
    EXPECT_FALSE(crouch.IsLatched());
    move.OnDrag(At(2, {200, 100}));
    EXPECT_EQ(pad->State().leftStick, Vec2(0));
    // This release belongs to a grab the reset has ended, so it must not disturb the new press by
    // finger 3.
    crouch.OnPointerUp(At(1, {10, 10}));
    crouch.OnPointerDown(At(3, {10, 10}));
    EXPECT_TRUE(crouch.IsLatched()) << "the old latch no longer counts, so the press latches again";
    EXPECT_TRUE(pad->State().IsDown(GamepadButton::East));
}

}  // namespace
