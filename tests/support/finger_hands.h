// Hands on the touchscreen alone, through the touch layer as a phone shows it: the left thumb holds the
// move stick while the right one swipes free space to look, the layer's buttons use, pull, throw, pour,
// change tools and open the menu, a tap presses a button on screen, and at the bench one finger swipes
// across the potato to cut while another turns it on the rotate control.
#pragma once

#include "support/hands.h"

#include <optional>

class TouchControlOverlay;

class FingerHands : public Hands {
public:
    using Hands::Hands;

    void Look(Vec2 degrees) override;
    float MaxTurn() const override { return 12; }
    void StopLooking() override;
    void Walk(bool forward) override;
    void Hold(Act act, bool down) override;
    void Menu() override { Tap(Control("Menu")); }
    void TakeBucket(bool bucket) override;
    void Press(const Button& button) override;
    void SweepFace(const std::function<bool()>& done) override;
    void TurnPotato(Vec2 degrees) override;

private:
    /// The screen point at the middle of a control of the touch layer.
    Vec2 Control(std::string_view caption, Vec2 within = {0.5f, 0.5f}) const;
    /// A point of the view at `aim` from its middle, in viewport units.
    Vec2 OnView(Vec2 aim) const;
    TouchControlOverlay& Overlay() const;
    void Finger(int64_t id, Vec2 point, TouchPhase phase);
    void Tap(Vec2 point);
    /// Swipes one line across the potato from its middle out to `side`, with `alongside` run each step.
    void CutLine(float y, float side, const std::function<void(int)>& alongside);

    std::optional<Vec2> _lookFinger;  ///< Where the looking finger is while it is down.
    int64_t _lookId = 0;
    bool _walking = false;
};
