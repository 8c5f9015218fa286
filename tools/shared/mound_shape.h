// The solid mound under the great pile, shared by the generator of the yard (its mesh and collider) and
// the pile baker (the potatoes that lie on it), so that both agree to the millimetre.
#pragma once

#include <algorithm>
#include <cmath>

namespace MoundShape {
/// The centre of the mound's foot in the world, metres.
inline constexpr float CenterX = 0, CenterZ = 32;
/// Half widths of the elliptical foot along x and z, and the height of the top above the ground, metres.
inline constexpr float RadiusX = 7.5f, RadiusZ = 6.5f, Peak = 2.3f;

/// 0 at the centre, 1 at the edge of the foot, larger outside; lumps make the outline irregular.
inline float Reach(float x, float z) {
    const float dx = (x - CenterX) / RadiusX, dz = (z - CenterZ) / RadiusZ;
    const float angle = std::atan2(dz, dx);
    const float lumps = 1 + 0.05f * std::sin(3 * angle + 1.3f) + 0.03f * std::sin(5 * angle + 0.4f);
    return std::sqrt(dx * dx + dz * dz) / lumps;
}

/// Height of the mound's surface above the yard's ground (y = 0) at a point; 0 outside the foot. The
/// profile is flat at the top and at the foot and never steeper than about 27 degrees.
inline float Height(float x, float z) {
    const float r = Reach(x, z);
    if (r >= 1) return 0;
    const float t = 1 - r * r;
    return Peak * t * std::sqrt(t);
}
}  // namespace MoundShape
