/*
 * Feeds simulated keyboards, mice, gamepads and touchscreens into the input service and checks
 * what the game's actions report. Events are queued under a device's id and take effect in the
 * next update, so the tests queue first, run a frame, and only then read actions or device state.
 * Removing a device works on the same timeline: the lookup fails at once, while the actions it
 * held are cancelled in the following update.
 */
#include "input_fixture.h"

#include "engine/input/control_scheme.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(InputTest, TheVirtualGamepadIsAddedByNameFedBeforeEachUpdateAndRemoved) {
    // As the touch layer does it: its state goes to the device before each frame's update.
    Gamepad& touch = input.AddGamepad("MarvolkTouch");
    GamepadState state;
    int dynamicUpdates = 0;
    // The handler holds `state` by reference, so whatever the test sets on it later is what the
    // next dynamic update sends.
    const Subscription before = input.OnBeforeUpdate.Subscribe([&](InputUpdateKind kind) {
        // The lookup also guards the reference: the last Frame() below still runs this handler
        // after the removal, and must neither use `touch` nor queue for a device that is gone.
        if (kind == InputUpdateKind::Dynamic && input.FindDevice("MarvolkTouch"))
            input.Queue(touch.Id(), Gamepad::StateEvent(state));
    });
    const Subscription after = input.OnAfterUpdate.Subscribe([&](InputUpdateKind kind) {
        if (kind == InputUpdateKind::Dynamic) ++dynamicUpdates;
    });
    EXPECT_EQ(input.FindDevice("MarvolkTouch"), &touch);

    state.SetButton(GamepadButton::South, true);
    state.leftStick = {0, 1};
    // The button is already set in `state`, but a fixed update makes the handler skip its Queue()
    // call, so Jump stays up until Frame().
    input.Update(InputUpdateKind::Fixed);
    EXPECT_FALSE(Action("Jump").IsPressed()) << "the touch layer sends only before dynamic updates";
    Frame();
    EXPECT_TRUE(Action("Jump").WasPressedThisFrame());
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(0, 1));
    EXPECT_EQ(Action("Jump").ActiveDevice(), &touch);
    EXPECT_EQ(input.CurrentScheme(), ControlScheme::Gamepad);
    EXPECT_EQ(touch.State(), state);

    std::vector<std::string> canceledBy;
    const Subscription canceled = Action("Jump").OnCanceled.Subscribe(
        [&](const ActionContext& context) { canceledBy.push_back(context.device ? context.device->Name() : "none"); });
    EXPECT_TRUE(input.RemoveDevice("MarvolkTouch"));
    EXPECT_EQ(input.FindDevice("MarvolkTouch"), nullptr);
    // The cancel is raised here, not inside RemoveDevice(), and its context can still name the
    // device that FindDevice() no longer returns.
    Frame();
    EXPECT_THAT(canceledBy, ElementsAre("MarvolkTouch"));
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(0, 0));
    EXPECT_EQ(Action("Jump").ActiveDevice(), nullptr);
    // Two Frame() calls make two dynamic updates; the fixed update is not counted.
    EXPECT_EQ(dynamicUpdates, 2);
    EXPECT_FALSE(input.RemoveDevice("MarvolkTouch"));
}

TEST_F(InputTest, UnpluggingAGamepadWithAButtonDownReleasesIt) {
    Frame(gamepad, {Gamepad::ButtonEvent(GamepadButton::West, true)});
    std::vector<ActionPhase> phases;
    // Subscribed after the press and before the removal, so the list holds just what the unplug
    // causes.
    const Subscription subscription =
        Action("Interact").OnCanceled.Subscribe([&](const ActionContext& c) { phases.push_back(c.phase); });
    input.RemoveDevice(gamepad.Id());
    Frame();
    EXPECT_THAT(phases, ElementsAre(ActionPhase::Canceled));
    EXPECT_FALSE(Action("Interact").IsPressed());
    EXPECT_TRUE(Action("Interact").WasReleasedThisFrame());
    // The fixture adds three devices, a keyboard, a mouse and a gamepad, and one of them is gone.
    EXPECT_EQ(input.Devices().size(), 2u);
}

TEST_F(InputTest, APressQueuedBeforeTheUnplugStillCountsInThatFrame) {
    // The order of these three calls is the test: South is queued while the gamepad is present,
    // West after it is removed. One update then both presses and releases Jump, which leaves
    // WasPressedThisFrame() true and IsPressed() false.
    input.Queue(gamepad.Id(), Gamepad::ButtonEvent(GamepadButton::South, true));
    input.RemoveDevice(gamepad.Id());
    input.Queue(gamepad.Id(), Gamepad::ButtonEvent(GamepadButton::West, true));
    Frame();
    EXPECT_TRUE(Action("Jump").WasPressedThisFrame());
    EXPECT_FALSE(Action("Jump").IsPressed());
    EXPECT_FALSE(Action("Interact").WasPressedThisFrame()) << "an event after the unplug is dropped";
}

TEST_F(InputTest, TwoGamepadsHoldAnActionUntilBothLetGo) {
    Gamepad& second = input.AddGamepad("Second");
    Frame(gamepad, {Gamepad::ButtonEvent(GamepadButton::South, true)});
    Frame(second, {Gamepad::ButtonEvent(GamepadButton::South, true)});
    Frame(gamepad, {Gamepad::ButtonEvent(GamepadButton::South, false)});
    EXPECT_TRUE(Action("Jump").IsPressed());
    // The first gamepad's release does not cancel Jump, and the action now names the gamepad that
    // still holds it.
    EXPECT_EQ(Action("Jump").ActiveDevice(), &second);
    Frame(second, {Gamepad::ButtonEvent(GamepadButton::South, false)});
    EXPECT_FALSE(Action("Jump").IsPressed());
}

TEST_F(InputTest, ReleaseAllLetsGoOfKeysButKeepsThePointer) {
    Frame(mouse, {Mouse::PositionEvent({40, 30}), Mouse::ButtonEvent(MouseButton::Left, true)});
    Frame(keyboard, {Keyboard::KeyEvent(Key::W, true)});
    // Only queued here; the Frame() on the next line runs the single update that applies both
    // releases.
    input.Queue(mouse.Id(), DeviceEvent::ReleaseAll());
    Frame(keyboard, {DeviceEvent::ReleaseAll()});
    EXPECT_THAT(PressedPlayerActions(), IsEmpty());
    EXPECT_EQ(mouse.Position(), Vec2(40, 30));
}

TEST_F(InputTest, EscapeIsSeenForTheFrameItWentDown) {
    // Down and up arrive in one update, so the key is up again when it is asked about. The query
    // must therefore remember the press rather than look at the key's present state.
    Frame(keyboard, {Keyboard::KeyEvent(Key::Escape, true), Keyboard::KeyEvent(Key::Escape, false)});
    EXPECT_TRUE(input.WasKeyPressedThisFrame(Key::Escape));
    Frame();
    EXPECT_FALSE(input.WasKeyPressedThisFrame(Key::Escape));
}

TEST_F(InputTest, TheFirstFingerDownIsThePrimaryTouchUntilItLifts) {
    Touchscreen& screen = input.AddTouchscreen();
    InputActionMap& ui = *asset->FindMap("UI");
    ui.Enable();
    Frame(screen, {Touchscreen::TouchEvent(1, {10, 10}, TouchPhase::Began),
                   Touchscreen::TouchEvent(2, {500, 300}, TouchPhase::Began)});
    EXPECT_EQ(Action("UI/Point").ReadVector2(), Vec2(10, 10));
    EXPECT_TRUE(Action("UI/Click").IsPressed());
    Frame(screen, {Touchscreen::TouchEvent(1, {12, 14}, TouchPhase::Moved)});
    ASSERT_EQ(screen.Fingers().size(), 2u);
    // The delta is the move since the last position: (12, 14) - (10, 10) = (2, 4).
    EXPECT_EQ(screen.Fingers()[0].delta, Vec2(2, 4));
    // Finger 2 sent nothing in this frame, so its phase moves on from Began by itself.
    EXPECT_EQ(screen.Fingers()[1].phase, TouchPhase::Stationary);
    Frame(screen, {Touchscreen::TouchEvent(1, {12, 14}, TouchPhase::Ended)});
    EXPECT_FALSE(Action("UI/Click").IsPressed()) << "the second finger does not take over the primary touch";
    Frame(screen, {Touchscreen::TouchEvent(3, {700, 100}, TouchPhase::Began)});
    EXPECT_EQ(Action("UI/Point").ReadVector2(), Vec2(700, 100));
    // Fingers 2 and 3 remain; finger 1, which ended a frame earlier, is no longer listed.
    EXPECT_EQ(screen.Fingers().size(), 2u);
}
