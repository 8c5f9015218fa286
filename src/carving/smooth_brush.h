// The chain-of-spheres cutter of the simpler carve path.
#pragma once

#include "carving/mesh_field.h"

#include <span>

namespace SmoothBrush {

struct Counts {
    int32_t SkinRemoved = 0;
    int32_t FleshRemoved = 0;
    int32_t Written = 0;
};

/// Raises `current` (a separate copy of the original's values) to the negated distance from the path's
/// spheres, no deeper than the guard below the original, within the band. Throws std::invalid_argument
/// for a current field that is not a separate copy, an empty path or a radius that is not positive.
Counts Carve(const MeshField& original, std::span<float> current, std::span<const Vec3> path, float radius,
             float maximumDepth, float guardDepth, float skinDepth);
/// Squared distance to the path's points (one point) or segments; the largest float without points.
float ClosestSquared(const Vec3& point, std::span<const Vec3> path);

}  // namespace SmoothBrush
