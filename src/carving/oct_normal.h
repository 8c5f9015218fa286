// Unit normals packed into one 32-bit word by octahedral mapping.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace OctNormal {

inline constexpr uint32_t None = 0;    ///< No normal stored.
inline constexpr float Range = 65534;  ///< Quantisation steps of each coordinate.

/// Both 16-bit halves lie in 1 … 65535, so a stored normal is never `None`; the zero vector gives `None`.
uint32_t Encode(const Vec3& n);
/// The unit normal of a word; the zero vector for `None`.
Vec3 Decode(uint32_t word);
/// Folds the lower hemisphere's projection over the diagonals.
Vec2 Fold(const Vec2& p);

}  // namespace OctNormal
