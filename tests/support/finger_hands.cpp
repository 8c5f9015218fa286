#include "support/finger_hands.h"

#include "engine/input/touchscreen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_screen.h"
#include "frame/input/player_input_reader.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/input/touch/touch_gamepad_zone.h"
#include "frame/input/touch/touch_shift_link.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "potatoes/peeling/session/peel_session.h"

#include <algorithm>
#include <cmath>

namespace {
// Fingers by the thumb that holds them: the move stick, the looks (two, so that one lifts while the
// next lands), the buttons, the blade and the potato's turn.
constexpr int64_t MoveFinger = 1, LookFingers = 2, ButtonFinger = 5, BladeFinger = 6, TurnFinger = 7;
/// Where a look swipe lands, and how far it may go before the thumb lifts and lands again, in fractions
/// of the safe area: free space right of the middle, clear of the buttons.
constexpr Vec2 LookHome{0.6f, 0.55f};
constexpr float LookReach = 0.12f;
}  // namespace

TouchControlOverlay& FingerHands::Overlay() const {
    return *ThePlayer().Owner().GetComponentInChildren<TouchControlOverlay>(true);
}

Vec2 FingerHands::Control(std::string_view caption, Vec2 within) const {
    const UiRect region = Overlay().Visual(caption)->Region(), safe = UiScreen::SafeArea();
    return safe.Min() + (region.Min() + region.Size() * within) * safe.Size();
}

Vec2 FingerHands::OnView(Vec2 aim) const {
    const PixelRect rect = ThePlayer().Camera()->GetComponent<Camera>()->PixelViewport();
    return {float(rect.x) + (0.5f + aim.x) * float(rect.width), float(rect.y) + (0.5f + aim.y) * float(rect.height)};
}

void FingerHands::Finger(int64_t id, Vec2 point, TouchPhase phase) {
    _input.Queue(Device("Touchscreen"), Touchscreen::TouchEvent(id, point, phase));
}

void FingerHands::Tap(Vec2 point) {
    Finger(ButtonFinger, point, TouchPhase::Began);
    Run(1);
    Finger(ButtonFinger, point, TouchPhase::Ended);
    Run(2);
}

void FingerHands::Look(Vec2 degrees) {
    const UiRect safe = UiScreen::SafeArea();
    const Player& player = ThePlayer();
    // A swipe across the whole safe area turns 240 degrees, scaled as the mouse's sensitivity is.
    const float perPixel = 240.0f / safe.width * std::sqrt(4 * player.Input().mouseSensitivity);
    const Vec2 home = safe.Min() + LookHome * safe.Size();
    if (_lookFinger && glm::length(*_lookFinger - home) > LookReach * safe.height) StopLooking();
    if (!_lookFinger) {
        _lookId = _lookId == LookFingers ? LookFingers + 1 : LookFingers;
        _lookFinger = home;
        Finger(_lookId, home, TouchPhase::Began);
        return;
    }
    // A swipe up turns the view up; the pitch grows looking down.
    *_lookFinger += Vec2(degrees.x, -degrees.y) / perPixel;
    Finger(_lookId, *_lookFinger, TouchPhase::Moved);
}

void FingerHands::StopLooking() {
    if (!_lookFinger) return;
    Finger(_lookId, *_lookFinger, TouchPhase::Ended);
    _lookFinger.reset();
}

void FingerHands::Walk(bool forward) {
    const Vec2 stick = Control("Move", {0.4f, 0.5f});
    // A thumb that landed while the controls were still hidden holds nothing: it lifts and lands again.
    const bool holding = Overlay().Visual("Move")->input->IsPressed();
    if (forward == _walking && (!forward || holding)) return;
    if (_walking) Finger(MoveFinger, stick + Vec2(0, 150), TouchPhase::Ended);
    _walking = false;
    if (!forward || !Overlay().ControlsVisible()) return;
    Run(1);
    Finger(MoveFinger, stick, TouchPhase::Began);
    Run(1);
    Finger(MoveFinger, stick + Vec2(0, 150), TouchPhase::Moved);
    _walking = true;
}

void FingerHands::Hold(Act act, bool down) {
    const char* captions[] = {"Interact", "Attack", "Throw", "Pour"};
    const char* caption = captions[int(act)];
    const TouchGamepadZone& zone = *Overlay().Visual(caption)->input;
    // The hand's pull is a latch, a tap on and a tap off; the bucket's scoop is held like the rest.
    if (act == Act::Pull && zone.ToggleAttack()) {
        if (zone.IsLatched() != down) Tap(Control(caption));
        return;
    }
    Finger(ButtonFinger, Control(caption), down ? TouchPhase::Began : TouchPhase::Ended);
}

void FingerHands::TakeBucket(bool bucket) {
    if (TouchShiftLink::Current().BucketInHand() == bucket) return;
    Tap(Control("Bucket / Hand"));
    Run(4);
}

void FingerHands::Press(const Button& button) { Tap(button.GetComponent<UiBox>()->ScreenRect().Center()); }

void FingerHands::CutLine(float y, float side, const std::function<void(int)>& alongside) {
    Finger(BladeFinger, OnView({0, y}), TouchPhase::Began);
    alongside(0);
    Run(1);
    int step = 1;
    for (float x = 0.02f; x <= 0.14f; x += 0.02f, ++step) {
        Finger(BladeFinger, OnView({side * x, y}), TouchPhase::Moved);
        alongside(step);
        Run(1);
    }
    Finger(BladeFinger, OnView({side * 0.14f, y}), TouchPhase::Ended);
    Run(1);
}

void FingerHands::SweepFace(const std::function<bool()>& done) {
    // Each line is two swipes from the middle of the potato outwards, where the blade can start.
    const PeelSession& session = *PeelSession::Instance();
    for (float y = -0.12f; y <= 0.12f + 1e-4f && !done(); y += 0.03f) {
        for (float side : {-1.0f, 1.0f}) {
            if (session.CanStartDirectTouch(OnView({0, y}))) CutLine(y, side, [](int) {});
        }
    }
}

void FingerHands::TurnPotato(Vec2 degrees) {
    // The left thumb swipes the rotate control, a screen height for 180 degrees, while the right one
    // cuts once more across the middle.
    const PixelRect rect = ThePlayer().Camera()->GetComponent<Camera>()->PixelViewport();
    const Vec2 from = Control("Rotate"), turn = degrees / 180.0f * float(rect.height);
    constexpr int Steps = 7;
    Finger(TurnFinger, from, TouchPhase::Began);
    Run(1);
    const auto turning = [&](int step) {
        Finger(TurnFinger, from + turn * (float(std::min(step + 1, Steps)) / Steps), TouchPhase::Moved);
    };
    if (PeelSession::Instance()->CanStartDirectTouch(OnView({0, 0}))) {
        CutLine(0, 1, turning);
    } else {
        for (int step = 0; step < Steps; ++step) {
            turning(step);
            Run(1);
        }
    }
    Finger(TurnFinger, from + turn, TouchPhase::Ended);
    Run(2);
}
