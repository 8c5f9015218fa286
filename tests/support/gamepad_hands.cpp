/*
 * Turns actions into events queued for a virtual pad, which take effect as frames are run. Looking
 * and holding only set an axis or button and leave it there, so the caller runs the frames and
 * sends the release; taps, menu presses and work on the potato run their own frames. Turns are
 * calculated backwards, from the game's look speed to a stick deflection, and on the potato are
 * spread over as many frames as full deflection needs.
 */
#include "support/gamepad_hands.h"

#include "engine/input/gamepad.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/peeling/session/peel_session.h"

#include <algorithm>
#include <cmath>

namespace {
// Must match the length of the frames that Run() plays, or the turns come out too long or too
// short.
constexpr float FrameSeconds = 1.0f / 60.0f;
// Ends the search in Press() when the selection does not reach the button.
constexpr int MaxSelectionSteps = 24;
}  // namespace

GamepadHands::GamepadHands(World& world, InputSystem& input, std::function<void(int)> run)
    : Hands(world, input, std::move(run)), _pad(input.AddGamepad("Player's pad")) {}

// Degrees the view turns in one frame at full deflection, read from the player's settings so that
// a change to them carries through.
float GamepadHands::FullTurn() const {
    const Player& player = ThePlayer();
    return player.Input().gamepadLookSpeed * FrameSeconds * player.Look().rotationSpeed;
}

float GamepadHands::MaxTurn() const { return FullTurn(); }

// The stick stays deflected until the next call, so the view keeps turning in every frame run
// meanwhile.
void GamepadHands::Look(Vec2 degrees) {
    // Stick up turns the view up; the pitch grows looking down.
    Stick(Vec2(degrees.x, -degrees.y) / FullTurn());
}

void GamepadHands::Stick(Vec2 value) {
    // The look binding's dead zone maps 0.125 … 0.925 of deflection onto 0 … 1.
    const float length = glm::length(value);
    // The inverse of that mapping: 0.5 becomes 0.125 + 0.4 = 0.525, which the binding reads as 0.5
    // again. Lengths over 1 are cut to full deflection, and zero is passed through to avoid
    // dividing by it.
    const Vec2 deflection = length > 0 ? value / length * (0.125f + 0.8f * std::min(length, 1.0f)) : value;
    Axis(GamepadAxis::RightX, deflection.x);
    Axis(GamepadAxis::RightY, deflection.y);
}

void GamepadHands::Axis(GamepadAxis axis, float value) { _input.Queue(_pad.Id(), Gamepad::AxisEvent(axis, value)); }

void GamepadHands::Tap(GamepadButton button) {
    _input.Queue(_pad.Id(), Gamepad::ButtonEvent(button, true));
    Run(1);
    _input.Queue(_pad.Id(), Gamepad::ButtonEvent(button, false));
    Run(1);
}

void GamepadHands::Hold(Act act, bool down) {
    switch (act) {
        case Act::Use: _input.Queue(_pad.Id(), Gamepad::ButtonEvent(GamepadButton::West, down)); break;
        case Act::Pull: Axis(GamepadAxis::RightTrigger, down ? 1.0f : 0.0f); break;
        // Both are the left trigger; the pad itself does not tell them apart.
        case Act::Throw:
        case Act::Pour: Axis(GamepadAxis::LeftTrigger, down ? 1.0f : 0.0f); break;
    }
}

void GamepadHands::TakeBucket(bool bucket) {
    // The button toggles, so the hand is read again after each press, and nothing is pressed when
    // it is already right.
    for (int presses = 0; TouchShiftLink::Current().BucketInHand() != bucket && presses < 3; ++presses) {
        Tap(GamepadButton::DpadRight);
        Run(4);
    }
}

void GamepadHands::Press(const Button& button) {
    // The first press of a direction selects a panel's first control; each next one moves towards the
    // button, along the larger of the two offsets.
    const UiEventRouter* events = UiEventRouter::Current();
    const Vec2 target = button.GetComponent<UiBox>()->ScreenRect().Center();
    for (int step = 0; events && step < MaxSelectionSteps; ++step) {
        SceneObject* selected = events->Selected();
        if (selected == &button.Owner()) {
            Tap(GamepadButton::South);
            return;
        }
        const UiBox* at = selected ? selected->GetComponent<UiBox>() : nullptr;
        // With nothing selected the made-up offset points down, so the first tap is DpadDown.
        // Screen y grows upwards, hence down for a negative offset.
        const Vec2 off = at ? target - at->ScreenRect().Center() : Vec2(0, -1);
        if (std::abs(off.y) >= std::abs(off.x))
            Tap(off.y < 0 ? GamepadButton::DpadDown : GamepadButton::DpadUp);
        else
            Tap(off.x < 0 ? GamepadButton::DpadLeft : GamepadButton::DpadRight);
    }
}

void GamepadHands::SweepFace(const std::function<bool()>& done) {
    // While cutting, the stick moves the aim, so the session's aim sensitivity stands in for the
    // view's rotation speed.
    const float aimPerFrame =
        ThePlayer().Input().gamepadLookSpeed * FrameSeconds * PeelSession::Instance()->aimSensitivity;
    SweepLines(
        [&](Vec2 aimDelta, bool cut) {
            Axis(GamepadAxis::RightTrigger, cut ? 1.0f : 0.0f);
            // Rounded up so that the deflection stays within 1: a stroke of 2.5 frames' reach
            // takes 3 frames at 0.83. At least one frame keeps the division below from being by
            // zero.
            const int frames = std::max(1, int(std::ceil(glm::length(aimDelta) / aimPerFrame)));
            Stick(aimDelta / (float(frames) * aimPerFrame));
            Run(frames);
            Stick({0, 0});
        },
        done);
    // Lets go of the blade, which the last stroke may have left pressed.
    Axis(GamepadAxis::RightTrigger, 0);
}

void GamepadHands::TurnPotato(Vec2 degrees) {
    const Vec2 turn = degrees / PeelSession::Instance()->rotateSensitivity;
    const float perFrame = ThePlayer().Input().gamepadLookSpeed * FrameSeconds;
    const int frames = std::max(1, int(std::ceil(glm::length(turn) / perFrame)));
    // The trigger is held for the whole turn, as it makes the stick rotate the potato.
    Axis(GamepadAxis::LeftTrigger, 1);
    Stick(turn / (float(frames) * perFrame));
    Run(frames);
    Stick({0, 0});
    Axis(GamepadAxis::LeftTrigger, 0);
    // Lets the release be read before the caller queues anything else.
    Run(1);
}
