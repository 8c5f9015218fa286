// The solid mound under the great pile, shared by the generator of the yard (its mesh and collider) and
// the pile baker (the potatoes that lie on it), so that both agree to the millimetre.
#pragma once

#include "engine/core/math.h"

#include <cmath>

namespace MoundShape {
/// The centre of the mound's foot in the yard, metres.
inline constexpr Vec2 Center{9, 21};
/// The radius of its round foot and the height of its top above the ground, metres.
inline constexpr float Radius = 6, Peak = 2.4f;

/// The start of the water channel by the mound's foot, which the pile must leave open: x and z from
/// and to, metres.
inline constexpr Vec2 ChannelClearLow{9.35f, 5}, ChannelClearHigh{10.65f, 16};

/// Height of the mound's surface above the yard's ground (y = 0) at a point; 0 outside the foot. A
/// raised cosine, flat at the top and at the foot and never steeper than about 32 degrees, with lumps of
/// a few centimetres that fade towards the foot.
inline float Height(float x, float z) {
    const float r = glm::length(Vec2(x, z) - Center) / Radius;
    if (r >= 1) return 0;
    const float lumps =
        0.045f * (std::sin(1.3f * x + 0.7f) * std::sin(1.1f * z + 1.9f) + 0.5f * std::sin(2.9f * x + 2.3f * z));
    return Peak * 0.5f * (1 + std::cos(Math::Pi * r)) + lumps * (1 - r);
}
}  // namespace MoundShape
