// A player's hands for a test that plays the shift: it looks at the scene to know where things are, and
// acts only through the devices, as a person at the keyboard and mouse would. It turns the view with
// mouse motion until it is aimed, walks with the movement keys until it is near, and presses keys and
// buttons; it never moves the player or calls the game's operations.
#pragma once

#include "engine/core/math.h"
#include "engine/input/input_system.h"

#include <functional>
#include <vector>

class Player;
class World;

class Steering {
public:
    /// `run` advances the game by a number of frames of the test's clock.
    Steering(World& world, InputSystem& input, std::function<void(int)> run);

    Player& ThePlayer() const;
    Vec3 Eye() const;
    /// The point on the floor under the player.
    Vec3 Feet() const;

    /// Turns the view with mouse motion until the crosshair is on `point`; false when it never gets there.
    bool AimAt(const Vec3& point, int maxFrames = 90);
    /// Walks with the forward key, turning by mouse towards `point`, until within `within` metres of it
    /// on the floor; false when it gets no nearer for a while.
    bool WalkTo(const Vec3& point, float within = 0.3f, int maxFrames = 900);
    /// Walks through each point in turn: the way through the camp's doors.
    bool WalkPath(const std::vector<Vec3>& points, float within = 0.3f);

    void TapKey(Key key);
    void HoldKey(Key key, bool down);
    void HoldButton(MouseButton button, bool down);
    /// Moves the pointer over `pixel` and clicks there.
    void ClickAt(Vec2 pixel);

    /// Sweeps the face of the potato in the peel session line by line with the blade pressed, then turns
    /// it with the rotate button, until the potato in hand is counted or `maxFaces` faces are done; the
    /// faces swept.
    int PeelCurrentByMouse(int maxFaces = 60);

    /// The pitch the view keeps while walking: a little down, as one looks ahead.
    static constexpr float WalkPitch = 10;

private:
    /// Mouse pixels that turn the view by `degrees` of yaw and pitch.
    Vec2 LookPixels(Vec2 degrees) const;
    /// Yaw and pitch, in degrees, that put `point` under the crosshair.
    Vec2 AnglesTo(const Vec3& point) const;
    void SweepFace(const std::function<bool()>& done);
    /// Degrees to turn the potato after face `n`: steps that come round to every side in a few dozen.
    static Vec2 Turn(int n) { return n % 4 == 3 ? Vec2(13, 67) : Vec2(61, 9 + 11 * float(n % 5)); }
    DeviceId Device(std::string_view name) const;

    World& _world;
    InputSystem& _input;
    std::function<void(int)> _run;
};
