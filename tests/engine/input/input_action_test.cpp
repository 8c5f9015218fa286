/*
 * Checks how device events become action states, using the project's own bindings file. Frame
 * feeds events to one device and advances the input system by one frame; without arguments it just
 * lets a frame pass. Devices remember what is held between frames, and many tests depend on that:
 * a key pressed early can answer later, once a mask or a map lets it through. Callbacks are
 * usually subscribed after the setup, so they count only the step under test.
 */
#include "input_fixture.h"

#include "engine/input/control_scheme.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST_F(InputTest, TheBindingsFileLoadsWithoutAWord) {
    ASSERT_NE(asset, nullptr);
    EXPECT_THAT(log.Problems(), IsEmpty());
    for (const char* name : {"Move", "Look", "Sprint", "Crouch", "Jump", "Interact", "Menu", "Attack", "PeelRotate",
                             "PeelAutoRotate", "Tool1", "Tool2", "Tool3", "Journal"})
        EXPECT_NE(player().FindAction(name), nullptr) << name;
    for (const char* name : {"Navigate", "Submit", "Cancel", "Point", "Click", "ScrollWheel"})
        EXPECT_NE(asset->FindAction(std::string("UI/") + name), nullptr) << name;
}

// One row of the binding table: a control, the two events that press and release it, and the
// actions it should hold down in between.
struct BindingCase {
    const char* control;
    DeviceKind kind;
    DeviceEvent press, release;
    std::vector<std::string> pressed;  ///< the "Player" actions that the control holds down
};

// A row is expected to hold exactly the listed actions, so a binding added to one of these
// controls in the file needs its row changed here. Escape has an empty list: it must press nothing
// in the Player map.
TEST_F(InputTest, EachControlPressesTheActionsOfTheBindingTable) {
    using B = GamepadButton;
    const auto pad = [](B b, bool down) { return Gamepad::ButtonEvent(b, down); };
    const auto key = [](Key k, bool down) { return Keyboard::KeyEvent(k, down); };
    const auto click = [](MouseButton b, bool down) { return Mouse::ButtonEvent(b, down); };
    const std::vector<BindingCase> cases = {
        {"Space", DeviceKind::Keyboard, key(Key::Space, true), key(Key::Space, false), {"Jump"}},
        {"E", DeviceKind::Keyboard, key(Key::E, true), key(Key::E, false), {"Interact"}},
        {"Left Shift", DeviceKind::Keyboard, key(Key::LeftShift, true), key(Key::LeftShift, false), {"Sprint"}},
        {"Right Shift", DeviceKind::Keyboard, key(Key::RightShift, true), key(Key::RightShift, false), {"Sprint"}},
        {"Left Ctrl", DeviceKind::Keyboard, key(Key::LeftCtrl, true), key(Key::LeftCtrl, false), {"Crouch"}},
        {"1", DeviceKind::Keyboard, key(Key::Digit1, true), key(Key::Digit1, false), {"Tool1"}},
        {"2", DeviceKind::Keyboard, key(Key::Digit2, true), key(Key::Digit2, false), {"Tool2"}},
        {"Q", DeviceKind::Keyboard, key(Key::Q, true), key(Key::Q, false), {"PeelKnifePrev", "HandDropPeeled"}},
        {"R", DeviceKind::Keyboard, key(Key::R, true), key(Key::R, false), {"PeelKnifeNext", "HandDropUnpeeled"}},
        {"Tab", DeviceKind::Keyboard, key(Key::Tab, true), key(Key::Tab, false), {"Journal"}},
        {"Escape", DeviceKind::Keyboard, key(Key::Escape, true), key(Key::Escape, false), {}},
        {"Left Button", DeviceKind::Mouse, click(MouseButton::Left, true), click(MouseButton::Left, false), {"Attack"}},
        {"Right Button",
         DeviceKind::Mouse,
         click(MouseButton::Right, true),
         click(MouseButton::Right, false),
         {"PeelRotate"}},
        {"South", DeviceKind::Gamepad, pad(B::South, true), pad(B::South, false), {"Jump"}},
        {"West", DeviceKind::Gamepad, pad(B::West, true), pad(B::West, false), {"Interact"}},
        {"East", DeviceKind::Gamepad, pad(B::East, true), pad(B::East, false), {"Crouch", "PeelExit"}},
        {"Left stick press",
         DeviceKind::Gamepad,
         pad(B::LeftStickPress, true),
         pad(B::LeftStickPress, false),
         {"Sprint"}},
        {"D-pad right", DeviceKind::Gamepad, pad(B::DpadRight, true), pad(B::DpadRight, false), {"ToolNext"}},
        {"Left shoulder",
         DeviceKind::Gamepad,
         pad(B::LeftShoulder, true),
         pad(B::LeftShoulder, false),
         {"PeelKnifePrev", "HandDropPeeled"}},
        {"Right shoulder",
         DeviceKind::Gamepad,
         pad(B::RightShoulder, true),
         pad(B::RightShoulder, false),
         {"PeelKnifeNext", "HandDropUnpeeled"}},
        {"Start", DeviceKind::Gamepad, pad(B::Start, true), pad(B::Start, false), {"Menu"}},
        {"Select", DeviceKind::Gamepad, pad(B::Select, true), pad(B::Select, false), {"Journal"}},
        {"Right trigger",
         DeviceKind::Gamepad,
         Gamepad::AxisEvent(GamepadAxis::RightTrigger, 1),
         Gamepad::AxisEvent(GamepadAxis::RightTrigger, 0),
         {"Attack"}},
        {"Left trigger",
         DeviceKind::Gamepad,
         Gamepad::AxisEvent(GamepadAxis::LeftTrigger, 0.8f),
         Gamepad::AxisEvent(GamepadAxis::LeftTrigger, 0),
         {"PeelRotate"}},
    };
    for (const BindingCase& c : cases) {
        const InputDevice& target = DeviceOf(c.kind);
        Frame(target, {c.press});
        // The comparison respects order, so a row with two actions lists them in the order
        // PressedPlayerActions returns them.
        EXPECT_THAT(PressedPlayerActions(), ElementsAreArray(c.pressed)) << c.control;
        Frame(target, {c.release});
        // Nothing may stay pressed, or the leftover would show up in the next row's list.
        EXPECT_THAT(PressedPlayerActions(), IsEmpty()) << c.control;
    }
}

TEST_F(InputTest, TheWheelPressesToolNextForOneFrame) {
    // A wheel has no release event. The scroll counts for the frame it arrives in, and the empty
    // Frame below is enough to release the action.
    Frame(mouse, {Mouse::ScrollEvent({0, -1})});
    EXPECT_TRUE(Action("ToolNext").WasPressedThisFrame());
    EXPECT_FALSE(Action("ToolPrev").IsPressed());
    Frame();
    EXPECT_FALSE(Action("ToolNext").IsPressed());
    EXPECT_TRUE(Action("ToolNext").WasReleasedThisFrame());
}

TEST_F(InputTest, WasdDiagonalsAreNormalisedAndOpposedKeysCancel) {
    InputAction& move = Action("Move");
    Frame(keyboard, {Keyboard::KeyEvent(Key::W, true), Keyboard::KeyEvent(Key::D, true)});
    // W and D give (1, 1), whose length is about 1.414; divided by it, each part is 0.7071, so
    // walking diagonally is no faster than straight.
    EXPECT_NEAR(move.ReadVector2().x, 0.70710678f, 1e-6);
    EXPECT_NEAR(move.ReadVector2().y, 0.70710678f, 1e-6);
    int canceled = 0;
    const Subscription subscription = move.OnCanceled.Subscribe([&](const ActionContext&) { ++canceled; });
    // W is still held from the first frame, so with D up and S down the sum is zero. A vector of
    // zero counts as released, hence the one cancel.
    Frame(keyboard, {Keyboard::KeyEvent(Key::D, false), Keyboard::KeyEvent(Key::S, true)});
    EXPECT_EQ(move.ReadVector2(), Vec2(0, 0));
    EXPECT_EQ(canceled, 1);
}

TEST_F(InputTest, AStickInsideItsDeadZoneDoesNotMove) {
    // A tilt of 0.1 must give exactly zero, not a small value, while a full tilt must still reach
    // exactly -1.
    Frame(gamepad, {Gamepad::AxisEvent(GamepadAxis::LeftX, 0.1f)});
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(0, 0));
    Frame(gamepad, {Gamepad::AxisEvent(GamepadAxis::LeftX, -1)});
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(-1, 0));
    EXPECT_EQ(Action("Move").ActiveDevice(), &gamepad);
}

TEST_F(InputTest, APressAndReleaseInOneFrameCountsAsAPress) {
    InputAction& jump = Action("Jump");
    std::vector<ActionPhase> phases;
    // This event reports every action, so the handler keeps the phases of Jump by comparing
    // addresses.
    const Subscription subscription = input.OnActionChange.Subscribe([&](const ActionContext& context) {
        if (&context.action == &jump) phases.push_back(context.phase);
    });
    // Both events go into one frame, after which the key is up again. Comparing just the state at
    // the end of each frame would miss the tap.
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true), Keyboard::KeyEvent(Key::Space, false)});
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_THAT(phases, ElementsAre(ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled));
    // The pressed flag lasts for one frame, so a frame without events clears it.
    Frame();
    EXPECT_FALSE(jump.WasPressedThisFrame());
}

TEST_F(InputTest, MouseMotionLooksByThePixelsOfTheFrame) {
    // Motions within a frame add up: 3 + 2 = 5 and 1 - 4 = -3. Keeping the last one alone would
    // lose movement.
    Frame(mouse, {Mouse::DeltaEvent({3, 1}), Mouse::DeltaEvent({2, -4})});
    EXPECT_EQ(Action("Look").ReadVector2(), Vec2(5, -3));
    // Motion belongs to its frame; if it were kept, the view would go on turning with the mouse at
    // rest.
    Frame();
    EXPECT_EQ(Action("Look").ReadVector2(), Vec2(0, 0));
}

TEST_F(InputTest, AGamepadMaskIgnoresTheKeyboardUnlessTheDesktopAdmitsIt) {
    player().SetBindingMask(std::string(ControlScheme::Gamepad));
    // The mask stops the action, not the device: the keyboard still records Space as held, and the
    // last step relies on that.
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true)});
    EXPECT_FALSE(Action("Jump").IsPressed());
    Frame(gamepad, {Gamepad::ButtonEvent(GamepadButton::South, true)});
    EXPECT_TRUE(Action("Jump").IsPressed());

    input.SetMaskAlsoAdmits(std::string(ControlScheme::Gamepad), std::string(ControlScheme::KeyboardMouse));
    // The pad lets go while Space is down, so Jump stays pressed and its active device passes to
    // the keyboard.
    Frame(gamepad, {Gamepad::ButtonEvent(GamepadButton::South, false)});
    EXPECT_TRUE(Action("Jump").IsPressed()) << "Space is still held and now answers";
    EXPECT_EQ(Action("Jump").ActiveDevice(), &keyboard);
}

TEST_F(InputTest, MaskingOutAHeldBindingCancelsItsAction) {
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true)});
    int canceled = 0;
    const Subscription subscription = Action("Jump").OnCanceled.Subscribe([&](const ActionContext&) { ++canceled; });
    // The cancel is checked after the next Frame, so a new mask may take effect with the update
    // rather than inside this call.
    player().SetBindingMask(std::string(ControlScheme::Gamepad));
    Frame();
    EXPECT_FALSE(Action("Jump").IsPressed());
    EXPECT_EQ(canceled, 1);
}

TEST_F(InputTest, DisablingTheMapCancelsHeldActionsAndEnablingSeesHeldKeys) {
    Frame(keyboard, {Keyboard::KeyEvent(Key::E, true)});
    int canceled = 0;
    const Subscription subscription =
        Action("Interact").OnCanceled.Subscribe([&](const ActionContext&) { ++canceled; });
    // Unlike a new mask, disabling cancels held actions before the call returns: the count is
    // checked with no frame in between.
    player().Disable();
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(Action("Interact").IsPressed());
    // E is still down here, and a disabled map must not pick it up again.
    Frame();
    EXPECT_FALSE(Action("Interact").IsPressed());
    // No new key event is sent. The enabled map reads the held key from the device in the next
    // frame.
    player().Enable();
    Frame();
    EXPECT_TRUE(Action("Interact").IsPressed());
}

// An empty group means no filter: the texts of all bindings are joined with " | ". The parts of a
// composite such as Move are joined with "/", and an action without a binding in the group gives
// an empty text.
TEST_F(InputTest, DisplayStringsAreFilteredByGroup) {
    struct Case {
        const char* action;
        std::string_view group;
        const char* text;
    };
    for (const Case& c : {
             Case{"Jump", ControlScheme::KeyboardMouse, "Space"},
             Case{"Jump", ControlScheme::Gamepad, "A"},
             Case{"Jump", "", "A | Space"},
             Case{"Interact", ControlScheme::KeyboardMouse, "E"},
             Case{"Interact", ControlScheme::Gamepad, "X"},
             Case{"Attack", ControlScheme::KeyboardMouse, "Left Button"},
             Case{"Attack", ControlScheme::Gamepad, "RT"},
             Case{"Move", ControlScheme::KeyboardMouse, "W/S/A/D"},
             Case{"Menu", ControlScheme::KeyboardMouse, ""},
             Case{"Menu", ControlScheme::Gamepad, "Start"},
         })
        EXPECT_EQ(Action(c.action).BindingDisplayString(c.group), c.text) << c.action << " " << c.group;
}

// The scheme changes when a device performs an action, and listeners hear of it only when it
// differs from the one before.
TEST_F(InputTest, TheSchemeFollowsTheDeviceThatPerformedLast) {
    Touchscreen& touchscreen = input.AddTouchscreen();
    // The touch needs an enabled action to perform, and UI/Point is the one it moves.
    asset->FindMap("UI")->Enable();
    std::vector<std::string> changes;
    const Subscription subscription =
        input.OnSchemeChanged.Subscribe([&](const std::string& scheme) { changes.push_back(scheme); });
    EXPECT_EQ(input.CurrentScheme(), ControlScheme::KeyboardMouse);
    Frame(gamepad, {Gamepad::ButtonEvent(GamepadButton::South, true)});
    // A second press on the same pad, which must not be reported as another change: the list at
    // the end holds Gamepad once.
    Frame(gamepad,
          {Gamepad::ButtonEvent(GamepadButton::South, false), Gamepad::ButtonEvent(GamepadButton::West, true)});
    Frame(touchscreen, {Touchscreen::TouchEvent(7, {100, 200}, TouchPhase::Began)});
    EXPECT_EQ(input.CurrentScheme(), ControlScheme::Touch);
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true)});
    EXPECT_THAT(changes, ElementsAre("Gamepad", "Touch", "Keyboard&Mouse"));
    // The finger was not lifted, so its position still reads after the scheme has gone back to the
    // keyboard.
    EXPECT_EQ(Action("UI/Point").ReadVector2(), Vec2(100, 200));
}
