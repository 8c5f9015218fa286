/*
 * Queues mouse and keyboard events for the game to read. Degrees and viewport units are divided by
 * the game's own sensitivities to get pixels, so a changed setting does not change how far a
 * gesture goes. Look and the Hold methods only queue and leave the frame to the caller, while
 * taps, clicks, sweeps and potato turns run their own.
 */
#include "support/keyboard_mouse_hands.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_box.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/peeling/session/peel_session.h"

void KeyboardMouseHands::Look(Vec2 degrees) {
    const Player& player = ThePlayer();
    const float perPixel = player.Input().mouseSensitivity * player.Look().rotationSpeed;
    // Pointer motion up turns the view up; the pitch grows looking down.
    MoveMouse({degrees.x / perPixel, -degrees.y / perPixel});
}

void KeyboardMouseHands::Hold(Act act, bool down) {
    switch (act) {
        case Act::Use: HoldKey(Key::E, down); break;
        case Act::Pull: HoldButton(MouseButton::Left, down); break;
        // Both acts share the right button, so letting go of one lets go of the other.
        case Act::Throw:
        case Act::Pour: HoldButton(MouseButton::Right, down); break;
    }
}

void KeyboardMouseHands::Press(const Button& button) {
    // The pointer goes to the button's middle first, so that the click lands there.
    _input.Queue(Device("Mouse"), Mouse::PositionEvent(button.GetComponent<UiBox>()->ScreenRect().Center()));
    HoldButton(MouseButton::Left, true);
    Run(1);
    HoldButton(MouseButton::Left, false);
    Run(1);
}

void KeyboardMouseHands::SweepFace(const std::function<bool()>& done) {
    const float perPixel = ThePlayer().Input().mouseSensitivity * PeelSession::Instance()->aimSensitivity;
    SweepLines(
        [&](Vec2 aimDelta, bool cut) {
            HoldButton(MouseButton::Left, cut);
            MoveMouse(aimDelta / perPixel);
            Run(1);
        },
        done);
    HoldButton(MouseButton::Left, false);
}

void KeyboardMouseHands::TurnPotato(Vec2 degrees) {
    const Vec2 pixels = degrees / (ThePlayer().Input().mouseSensitivity * PeelSession::Instance()->rotateSensitivity);
    HoldButton(MouseButton::Right, true);
    Run(1);
    // Four equal parts over four frames with the button held: 61 degrees go as 15.25 a frame.
    for (int i = 0; i < 4; ++i) {
        MoveMouse(pixels / 4.0f);
        Run(1);
    }
    HoldButton(MouseButton::Right, false);
    Run(1);
}

// Down and up fall in separate frames, so that the press lasts for one.
void KeyboardMouseHands::TapKey(Key key) {
    HoldKey(key, true);
    Run(1);
    HoldKey(key, false);
    Run(1);
}

void KeyboardMouseHands::HoldKey(Key key, bool down) {
    _input.Queue(Device("Keyboard"), Keyboard::KeyEvent(key, down));
}

void KeyboardMouseHands::HoldButton(MouseButton button, bool down) {
    _input.Queue(Device("Mouse"), Mouse::ButtonEvent(button, down));
}

void KeyboardMouseHands::MoveMouse(Vec2 pixels) { _input.Queue(Device("Mouse"), Mouse::DeltaEvent(pixels)); }
