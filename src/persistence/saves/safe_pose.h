// The pose that the save keeps of the player and that a fall out of the level returns them to.
#pragma once

#include "engine/core/math.h"

#include <optional>

class Player;

/// Where the player last stood safely, and how they looked.
struct SafePose {
    Vec3 position{0.0f};
    float yaw = 0, pitch = 0;  ///< Degrees.

    /// The player's pose when their controls are on, they stand on the ground and every value is
    /// finite; nothing otherwise.
    static std::optional<SafePose> Sample(const Player& player);
};
