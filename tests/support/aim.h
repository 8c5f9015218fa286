// The view that puts a point under the crosshair, for a test that sets its scene up by turning the player
// at once rather than through a device.
#pragma once

#include "engine/core/math.h"

class Player;

namespace Aim {
/// Yaw and pitch, in degrees, that look from `eye` straight at `point`.
Vec2 AnglesTo(const Vec3& eye, const Vec3& point);
/// Turns the player's view at once so that the crosshair is on `point`.
void Face(Player& player, const Vec3& point);
}  // namespace Aim
