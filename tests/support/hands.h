// A player's hands on one device. Steering decides where to look, walk and press; the hands say what that
// is on their device: mouse motion or a key, a stick or a trigger, a finger on a control of the touch
// layer. Every act is queued as the host's events would be, and the frames run through `run`.
#pragma once

#include "engine/core/math.h"
#include "engine/input/input_system.h"

#include <functional>

class Button;
class Player;
class World;

class Hands {
public:
    /// The hold-down acts of the player's controls.
    enum class Act { Use, Pull, Throw, Pour };

    Hands(World& world, InputSystem& input, std::function<void(int)> run)
        : _world(world), _input(input), _run(std::move(run)) {}
    virtual ~Hands() = default;
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    /// Queues a turn of the view by `degrees` of yaw (right) and pitch (down) for the next frame.
    virtual void Look(Vec2 degrees) = 0;
    /// The most the device turns the view in one frame, in degrees.
    virtual float MaxTurn() const = 0;
    /// Ends a look gesture, as a thumb that lifts once the view is where it should be.
    virtual void StopLooking() {}
    virtual void Walk(bool forward) = 0;
    virtual void Hold(Act act, bool down) = 0;
    /// Presses and lets go of the use control.
    void Use();
    /// The menu control: Escape, the start button or the touch layer's menu pill.
    virtual void Menu() = 0;
    /// Takes the bucket to hand, or the bare hand back, with the tool control.
    virtual void TakeBucket(bool bucket) = 0;
    /// Presses an on-screen button: a click, a tap, or the pad's selection moved onto it and pressed.
    virtual void Press(const Button& button) = 0;

    /// Sweeps the face of the potato in hand with the blade pressed, line by line, until `done`.
    virtual void SweepFace(const std::function<bool()>& done) = 0;
    /// Turns the potato in hand by `degrees`.
    virtual void TurnPotato(Vec2 degrees) = 0;

    /// Lines across the middle of the view from left to right, each cut in small steps with `move` (a
    /// change of aim in viewport units, and whether the blade presses), the blade lifted between lines.
    static void SweepLines(const std::function<void(Vec2, bool)>& move, const std::function<bool()>& done);

protected:
    Player& ThePlayer() const;
    DeviceId Device(std::string_view name) const;
    void Run(int frames) const { _run(frames); }

    World& _world;
    InputSystem& _input;

private:
    std::function<void(int)> _run;
};
