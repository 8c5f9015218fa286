// Hands on a gamepad alone: the right stick turns the view and aims the blade, the left stick walks and,
// with the left trigger held, the right stick turns the potato; the triggers pull, throw and cut, the face
// buttons use, the d-pad changes tools and moves the selection of a panel, and south presses it.
#pragma once

#include "support/hands.h"

class Gamepad;

class GamepadHands : public Hands {
public:
    GamepadHands(World& world, InputSystem& input, std::function<void(int)> run);

    void Look(Vec2 degrees) override;
    float MaxTurn() const override;
    void StopLooking() override { Stick({0, 0}); }
    void Walk(bool forward) override { Axis(GamepadAxis::LeftY, forward ? 1.0f : 0.0f); }
    void Hold(Act act, bool down) override;
    void Menu() override { Tap(GamepadButton::Start); }
    void TakeBucket(bool bucket) override;
    void Press(const Button& button) override;
    void SweepFace(const std::function<bool()>& done) override;
    void TurnPotato(Vec2 degrees) override;

private:
    /// Degrees a frame at full deflection of the right stick.
    float FullTurn() const;
    /// Deflects the right stick so that the look binding, past its dead zone, reads `value`.
    void Stick(Vec2 value);
    void Axis(GamepadAxis axis, float value);
    void Tap(GamepadButton button);

    Gamepad& _pad;
};
