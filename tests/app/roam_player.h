// A seeded wanderer: it walks from spot to spot over the camp's floors by the ways between them, sprinting,
// jumping and looking about as it goes, tears open the sacks it comes by, and picks up every potato within
// reach to throw it hard at a wall, a ceiling, the pile or the channel. It acts only through the keyboard
// and mouse, with `Steering` to aim and walk, and looks at the scene only to know where things are.
#pragma once

#include "support/keyboard_mouse_hands.h"
#include "support/steering.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class RoamPlayer {
public:
    /// `keys` are the hands that `steer` drives; `run` advances the game by a number of frames, as it does
    /// for `steer`.
    RoamPlayer(Steering& steer, KeyboardMouseHands& keys, World& world, std::function<void(int)> run, uint64_t seed);

    /// One errand: the walk to a neighbouring spot, and there a look round, a sack torn or potatoes thrown.
    void Errand();
    /// Lets go of every key and button it holds.
    void LetGo();

    /// Where it was going and what it did last, for the message of a failure.
    std::string LastErrand() const;
    int Throws() const { return _throws; }
    int SpotsVisited() const { return _visits; }

private:
    /// The spots to walk through, in turn, from the current one to `goal`.
    void PlanRoute(int goal);
    void Walk(int to);
    void LookRound();
    void TearNearestSack();
    /// Pulls the nearest loose potato in reach and throws it; false when there is none to take.
    bool ThrowNearestPotato();
    void Throw();
    /// A direction to throw in from where the player stands.
    Vec3 ThrowDirection();

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    bool Chance(float odds) { return Uniform(0, 1) < odds; }

    Steering& _steer;
    KeyboardMouseHands& _keys;
    World& _world;
    std::function<void(int)> _run;
    std::mt19937_64 _random;
    int _spot = 0;
    std::vector<int> _route;
    int _throws = 0, _visits = 0;
    std::string _last;
};
