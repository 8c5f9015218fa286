// Hands on the keyboard and mouse: the mouse turns the view and aims the blade, its buttons pull, throw
// and cut, the keys walk, use, pause and change tools, and a click presses a button on screen.
#pragma once

#include "support/hands.h"

class KeyboardMouseHands : public Hands {
public:
    using Hands::Hands;

    void Look(Vec2 degrees) override;
    float MaxTurn() const override { return 12; }
    void Walk(bool forward) override { HoldKey(Key::W, forward); }
    void Hold(Act act, bool down) override;
    void Menu() override { TapKey(Key::Escape); }
    void TakeBucket(bool bucket) override { TapKey(bucket ? Key::Digit2 : Key::Digit1); }
    void Press(const Button& button) override;
    void SweepFace(const std::function<bool()>& done) override;
    void TurnPotato(Vec2 degrees) override;

    /// The keys and buttons themselves, for a player that uses more of them than the hands' acts.
    void TapKey(Key key);
    void HoldKey(Key key, bool down);
    void HoldButton(MouseButton button, bool down);

private:
    void MoveMouse(Vec2 pixels);
};
