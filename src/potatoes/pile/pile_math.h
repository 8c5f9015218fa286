// Small numeric steps that the pile store's files share.
#pragma once

#include "potatoes/pile/pile_cell.h"

#include <cmath>

namespace PileMath {
/// The outermost cell index on each axis: 21 bits with the sign, so that a key packs three of them.
inline constexpr float MaxCell = 1048575.0f;

/// The cell along one axis; huge values saturate at `MaxCell` and NaN lands at its negative, so that no
/// float that does not fit ever reaches the conversion.
inline int32_t CellCoordinate(float value, float cellSize) {
    float cell = std::floor(value / cellSize);
    if (!(cell >= -MaxCell)) cell = -MaxCell;
    if (!(cell <= MaxCell)) cell = MaxCell;
    return static_cast<int32_t>(cell);
}

/// A surface bin from 0 to 5 along one axis, from the position in cell units past the column's edge.
inline int BinCoordinate(float cells) {
    const float bin = std::floor(cells * SurfaceBins);
    return bin >= SurfaceBins - 1 ? SurfaceBins - 1 : (bin >= 0 ? static_cast<int>(bin) : 0);
}

inline bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Translation, rotation and uniform scale.
inline Mat4 Transform(const Vec3& position, const Quat& rotation, float scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int c = 0; c < 3; ++c) matrix[c] *= scale;
    matrix[3] = Vec4(position, 1);
    return matrix;
}
}  // namespace PileMath
