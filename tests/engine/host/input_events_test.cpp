/*
 * Turns hand-built SDL events into engine input and checks the actions that result. A test passes
 * events to Send, which translates them in order and then updates the input system once, so one
 * Send is one input frame. Keys and buttons stay held from one Send to the next until something
 * releases them. The fixtures differ in the host profile they choose and in whether SDL has a
 * virtual controller attached.
 */
#include "engine/host/input_events.h"

#include "engine/input/control_scheme.h"
#include "support/log_capture.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::IsEmpty;

namespace {
// Positions are flipped against this height until a resize event arrives: y 20 from the top
// becomes 720 - 20 = 700 from the bottom.
constexpr IVec2 WindowSize{1280, 720};

// Fills in the scancode, which names the key's place on the keyboard, and leaves the
// layout-dependent key symbol at zero.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// The initialiser follows SDL's field order: type, timestamp, window, which, button state,
// position, relative motion. The which field tells a real mouse from one that SDL makes up out of
// touches.
SDL_Event MouseMotion(int x, int y, int dx, int dy, uint32_t buttons = 0, uint32_t which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion = {SDL_MOUSEMOTION, 0, 0, which, buttons, x, y, dx, dy};
    return event;
}

// The which field stays 0, so the event does not carry SDL_TOUCH_MOUSEID and counts as a real
// mouse.
SDL_Event SdlMouseButton(uint8_t button, bool down, int x = 0, int y = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so x and y are
// not pixels here.
SDL_Event SdlFinger(uint32_t type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The two data fields hold a width and height for size events; a focus event leaves them at 0.
SDL_Event WindowEvent(uint8_t kind, int w = 0, int h = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    event.window.data1 = w;
    event.window.data2 = h;
    return event;
}
}  // namespace

/// The host in a test: SDL's events are built by hand and translated without a window.
class InputEventsTest : public ::testing::Test {
protected:
    // The events member is built with a reference to input, so input has to stay declared before
    // it. The profile is a parameter so that a derived fixture can choose another host.
    explicit InputEventsTest(HostProfile profile = HostProfile::Desktop) : events(input, profile, WindowSize) {
        asset = input.LoadActionsFile(MARVOLK_CONTENT_DIR "/input/marvolk.inputactions.json");
        asset->FindMap("Player")->Enable();
        asset->FindMap("UI")->Enable();
    }
    void Send(std::initializer_list<SDL_Event> list) {
        // The whole list is translated before the single Update, so its events fall in the same
        // frame.
        for (const SDL_Event& event : list) events.Translate(event);
        input.Update();
    }
    // Takes a bare action name or one with its map, as in "UI/Point". The result is dereferenced,
    // so the action must exist in the bindings file.
    InputAction& Action(std::string_view path) { return *asset->FindAction(path); }

    LogCapture log;
    InputSystem input;
    InputEvents events;
    InputActionAsset* asset = nullptr;
};

class PhoneInputEventsTest : public InputEventsTest {
protected:
    PhoneInputEventsTest() : InputEventsTest(HostProfile::Phone) {}
};

TEST_F(InputEventsTest, KeysGoByTheirPlaceAndRepeatsAreDropped) {
    Send({KeyEvent(SDL_SCANCODE_SPACE, true), KeyEvent(SDL_SCANCODE_1, true)});
    EXPECT_TRUE(Action("Jump").IsPressed());
    EXPECT_TRUE(Action("Tool1").IsPressed());
    int performed = 0;
    // Subscribed after the first press, so the count covers just what the repeat event brings.
    const Subscription subscription = Action("Jump").OnPerformed.Subscribe([&](const ActionContext&) { ++performed; });
    Send({KeyEvent(SDL_SCANCODE_SPACE, true, true)});
    EXPECT_EQ(performed, 0);
    // SDL numbers the digit keys 1 to 9 and puts 0 after 9, while Digit0 to Digit9 count from 0.
    // Zero and a digit from the middle catch a mapping that slips by one.
    Send({KeyEvent(SDL_SCANCODE_0, true), KeyEvent(SDL_SCANCODE_4, true)});
    const auto* keyboard = static_cast<const Keyboard*>(input.FindDevice("Keyboard"));
    EXPECT_TRUE(keyboard->IsDown(Key::Digit0));
    EXPECT_TRUE(keyboard->IsDown(Key::Digit4));
}

TEST_F(InputEventsTest, TheMouseIsMeasuredFromTheBottomLeftWithUpPositive) {
    Send({MouseMotion(100, 20, 6, 4)});
    // Both axes of SDL's y point down: the position becomes 720 - 20 = 700, and the motion of 4
    // downwards becomes -4.
    EXPECT_EQ(Action("UI/Point").ReadVector2(), Vec2(100, 700));
    EXPECT_EQ(Action("Look").ReadVector2(), Vec2(6, -4));
    Send({SdlMouseButton(SDL_BUTTON_LEFT, true), SdlMouseButton(SDL_BUTTON_RIGHT, true)});
    EXPECT_TRUE(Action("Attack").IsPressed());
    EXPECT_TRUE(Action("PeelRotate").IsPressed());
}

TEST_F(InputEventsTest, MouseEventsMadeFromTouchesAreIgnored) {
    Send({MouseMotion(100, 20, 6, 4, 0, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Action("Look").ReadVector2(), Vec2(0, 0));
    EXPECT_EQ(input.CurrentScheme(), ControlScheme::KeyboardMouse);
}

TEST_F(InputEventsTest, LosingFocusReleasesHeldKeysAndButtons) {
    Send({KeyEvent(SDL_SCANCODE_W, true), KeyEvent(SDL_SCANCODE_LSHIFT, true), SdlMouseButton(SDL_BUTTON_LEFT, true)});
    // Makes sure the key is held first; without it the checks for release below could pass on keys
    // that had not registered.
    ASSERT_TRUE(Action("Sprint").IsPressed());
    // No key-up or button-up events are sent, so the focus loss alone has to release everything.
    Send({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(Action("Sprint").IsPressed());
    EXPECT_FALSE(Action("Attack").IsPressed());
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(0, 0));
}

TEST_F(InputEventsTest, FingersArePlacedInWindowPixelsAfterAResize) {
    // The resize comes first in the list because the finger is scaled by the size known at that
    // moment: 0.5 * 800 = 400 across, and 600 - 0.25 * 600 = 450 from the bottom.
    Send({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), SdlFinger(SDL_FINGERDOWN, 5, 0.5f, 0.25f)});
    EXPECT_EQ(Action("UI/Point").ReadVector2(), Vec2(400, 450));
    EXPECT_EQ(input.CurrentScheme(), ControlScheme::Touch);
    Send({SdlFinger(SDL_FINGERUP, 5, 0.5f, 0.25f)});
    EXPECT_FALSE(Action("UI/Click").IsPressed());
}

TEST_F(InputEventsTest, TheDesktopLetsAGamepadMaskAdmitTheKeyboard) {
    // The test sets just the mask. That the keyboard still answers comes from the Desktop profile
    // given to InputEvents; the Phone test below makes the same calls and gets the opposite
    // result.
    asset->FindMap("Player")->SetBindingMask(std::string(ControlScheme::Gamepad));
    Send({KeyEvent(SDL_SCANCODE_E, true)});
    EXPECT_TRUE(Action("Interact").IsPressed());
}

TEST_F(PhoneInputEventsTest, TheMouseIsOneFingerAndAGamepadMaskAdmitsOnlyGamepads) {
    // The phone profile has no mouse device, so the button and motion events below can reach the
    // UI actions only as a touch.
    EXPECT_EQ(input.FindDevice("Mouse"), nullptr);
    Send({SdlMouseButton(SDL_BUTTON_LEFT, true, 100, 20)});
    EXPECT_TRUE(Action("UI/Click").IsPressed());
    // The motion carries the left button in its state, as a drag does. The y of 30 becomes 720 -
    // 30 = 690.
    Send({MouseMotion(110, 30, 10, 10, SDL_BUTTON_LMASK)});
    EXPECT_EQ(Action("UI/Point").ReadVector2(), Vec2(110, 690));
    Send({SdlMouseButton(SDL_BUTTON_LEFT, false, 110, 30)});
    EXPECT_FALSE(Action("UI/Click").IsPressed());

    asset->FindMap("Player")->SetBindingMask(std::string(ControlScheme::Gamepad));
    Send({KeyEvent(SDL_SCANCODE_E, true)});
    EXPECT_FALSE(Action("Interact").IsPressed());
}

TEST_F(PhoneInputEventsTest, TheBackButtonArrivesAsEscape) {
    // Escape holds no action of the Player map, so the key is looked up on the input system and
    // Menu has to stay unpressed.
    Send({KeyEvent(SDL_SCANCODE_AC_BACK, true)});
    EXPECT_TRUE(input.WasKeyPressedThisFrame(Key::Escape));
    EXPECT_FALSE(Action("Menu").IsPressed());
}

/// A controller that SDL itself reports: a virtual joystick of the standard layout.
class ControllerEventsTest : public InputEventsTest {
protected:
    // The subsystem must be running before a virtual joystick can be attached. SDL then knows the
    // pad by two numbers: the index for its arrival, and the instance id for its later events and
    // its removal.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        instance = SDL_JoystickGetDeviceInstanceID(index);
    }
    void TearDown() override {
        // The pad is detached while the subsystem is still up.
        SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // For an added device which is the index; for a removed one it is the instance id. Mixing them
    // up would name another pad or none.
    SDL_Event Device(uint32_t type, int32_t which) {
        SDL_Event event{};
        event.type = type;
        event.cdevice.which = which;
        return event;
    }
    SDL_Event Button(SDL_GameControllerButton button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = instance;
        event.cbutton.button = uint8_t(button);
        return event;
    }
    // Raw SDL range: sticks run from -32768 to 32767 and triggers from 0 to 32767.
    SDL_Event Axis(SDL_GameControllerAxis axis, int16_t value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = instance;
        event.caxis.axis = uint8_t(axis);
        event.caxis.value = value;
        return event;
    }

    int index = -1;
    SDL_JoystickID instance = -1;
};

TEST_F(ControllerEventsTest, AControllerComesPlaysAndLeavesWithItsButtonsReleased) {
    Send({Device(SDL_CONTROLLERDEVICEADDED, index), Device(SDL_CONTROLLERDEVICEADDED, index)});
    ASSERT_EQ(input.Devices().size(), 4u) << "keyboard, touchscreen, mouse and one pad, announced twice";
    // The stick's raw range is one step longer on the negative side, yet full up has to read as
    // exactly 1, not slightly more.
    Send({Button(SDL_CONTROLLER_BUTTON_A, true), Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768),
          Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)});
    EXPECT_TRUE(Action("Jump").IsPressed());
    EXPECT_TRUE(Action("Attack").IsPressed());
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(0, 1)) << "SDL's up is negative";
    EXPECT_EQ(input.CurrentScheme(), ControlScheme::Gamepad);

    int canceled = 0;
    const Subscription subscription = Action("Jump").OnCanceled.Subscribe([&](const ActionContext&) { ++canceled; });
    // No button-up comes before the removal, so losing the pad must itself cancel Jump, and do so
    // once.
    Send({Device(SDL_CONTROLLERDEVICEREMOVED, instance)});
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(Action("Attack").IsPressed());
    EXPECT_EQ(input.Devices().size(), 3u);
    Send({Button(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_FALSE(Action("Jump").IsPressed()) << "events of a pad that left are dropped";
    // The double announcement and the late button event are ordinary traffic and must not log a
    // problem.
    EXPECT_THAT(log.Problems(), IsEmpty());
}
