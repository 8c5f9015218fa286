// A player's hands for a test that plays the shift: it looks at the scene to know where things are, and
// acts only through one device, as a person with a keyboard and mouse, a gamepad or a phone would. It
// turns the view until it is aimed, walks until it is near, and presses controls; it never moves the
// player or calls the game's operations.
#pragma once

#include "engine/core/math.h"
#include "support/hands.h"

#include <functional>
#include <memory>
#include <vector>

class Player;
class World;

class Steering {
public:
    /// `run` advances the game by a number of frames of the test's clock.
    Steering(World& world, std::unique_ptr<Hands> hands, std::function<void(int)> run);

    Hands& Device() const { return *_hands; }
    Player& ThePlayer() const;
    Vec3 Eye() const;
    /// The point on the floor under the player.
    Vec3 Feet() const;

    /// Turns the view until the crosshair is on `point`; false when it never gets there.
    bool AimAt(const Vec3& point, int maxFrames = 90);
    /// Walks forward, turning towards `point`, until within `within` metres of it on the floor; false when
    /// it gets no nearer for a while.
    bool WalkTo(const Vec3& point, float within = 0.3f, int maxFrames = 900);
    /// Walks through each point in turn: the way through the camp's doors.
    bool WalkPath(const std::vector<Vec3>& points, float within = 0.3f);

    /// Sweeps the face of the potato in the peel session, then turns it, until the potato in hand is
    /// counted or `maxFaces` faces are done; the faces swept.
    int PeelCurrent(int maxFaces = 60);

    /// The pitch the view keeps while walking: a little down, as one looks ahead.
    static constexpr float WalkPitch = 10;

private:
    /// One frame's turn towards the view `wanted` (yaw, pitch); the degrees still off before it.
    Vec2 TurnTowards(Vec2 wanted);
    /// Degrees to turn the potato after face `n`: steps that come round to every side in a few dozen.
    static Vec2 Turn(int n) { return n % 4 == 3 ? Vec2(13, 67) : Vec2(61, 9 + 11 * float(n % 5)); }

    World& _world;
    std::unique_ptr<Hands> _hands;
    std::function<void(int)> _run;
};
