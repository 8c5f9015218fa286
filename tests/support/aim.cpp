/*
 * Works out view angles from the offset between eye and point.
 */
#include "support/aim.h"

#include "frame/player/player.h"
#include "frame/player/player_look.h"

#include <cmath>

namespace Aim {
Vec2 AnglesTo(const Vec3& eye, const Vec3& point) {
    const Vec3 to = point - eye;
    // Yaw 0 looks along +z. Pitch is negated because it grows looking down: 1 up and 1 ahead gives
    // -45.
    return {std::atan2(to.x, to.z) * Math::RadToDeg, -std::atan2(to.y, std::hypot(to.x, to.z)) * Math::RadToDeg};
}

void Face(Player& player, const Vec3& point) {
    const Vec2 angles = AnglesTo(player.Camera()->Position(), point);
    player.Look().SetRotation(angles.x, angles.y);
}
}  // namespace Aim
