// The game on a phone: the player on the floor, played with fingers on the touchscreen at the places of
// the touch controls, as the host's finger events would arrive.
#pragma once

#include "engine/ui/ui_screen.h"
#include "frame/input/touch/touch_control_overlay.h"
#include "frame/input/touch_gamepad.h"
#include "frame/player/player_fixture.h"

class TouchTest : public PlayerTest {
protected:
    explicit TouchTest(HostProfile profile = HostProfile::Phone) : PlayerTest(profile) {}

    TouchControlOverlay& Overlay() { return *player->Owner().GetComponentInChildren<TouchControlOverlay>(true); }
    /// The screen point at a fraction of a control's region.
    Vec2 At(std::string_view caption, Vec2 within = {0.3f, 0.5f}) {
        const UiRect region = Overlay().Visual(caption)->Region(), safe = UiScreen::SafeArea();
        const Vec2 fraction = region.Min() + region.Size() * within;
        return safe.Min() + fraction * safe.Size();
    }
    /// A point of free space in the safe area, in fractions.
    Vec2 Free(Vec2 fraction) { return UiScreen::SafeArea().Min() + fraction * UiScreen::SafeArea().Size(); }
    void Finger(int64_t id, Vec2 point, TouchPhase phase) {
        Input().Queue(Input().FindDevice("Touchscreen")->Id(), Touchscreen::TouchEvent(id, point, phase));
    }
    void Tap(std::string_view caption, int64_t id = 9) {
        Finger(id, At(caption), TouchPhase::Began);
        RunFrames(1);
        Finger(id, At(caption), TouchPhase::Ended);
        RunFrames(2);
    }
    /// A finger that lands at `from` and moves to `to` over `frames` frames, staying down.
    void Drag(int64_t id, Vec2 from, Vec2 to, int frames) {
        Finger(id, from, TouchPhase::Began);
        RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            Finger(id, glm::mix(from, to, float(i) / float(frames)), TouchPhase::Moved);
            RunFrames(1);
        }
    }
    const GamepadState& Pad() { return Overlay().Gamepad().State(); }
};
