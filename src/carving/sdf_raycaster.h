// Sphere tracing of a signed-distance field.
#pragma once

#include "carving/sdf_field.h"

namespace SdfRaycaster {

inline constexpr int MaxSteps = 256;
inline constexpr int RefineSteps = 6;

/// Traces a unit-direction ray over [0, maxDistance] inside the grid's box; a ray starting inside the
/// solid hits at its entry point. False, with zero outputs, on a miss or a non-finite ray.
bool Raycast(const SdfField& field, const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& point,
             Vec3& normal);
/// Slab clipping of [0, maxDistance] to the box; false when nothing is left.
bool ClipRayToAabb(const Vec3& origin, const Vec3& direction, const Vec3& boxMin, const Vec3& boxMax, float maxDistance,
                   float& tEnter, float& tExit);
/// Six bisections of the bracket [tOutside, tInside], then its midpoint.
float Refine(const SdfField& field, const Vec3& origin, const Vec3& direction, float tOutside, float tInside);

}  // namespace SdfRaycaster
