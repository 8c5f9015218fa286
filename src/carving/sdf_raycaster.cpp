/*
 * Finds where a ray first enters the negative region of a distance grid. Raycast clips the ray to
 * the grid's box, advances by the sampled distance until a sample turns negative, lets Refine
 * narrow the last step down, and takes the normal from the field's gradient.
 */
#include "carving/sdf_raycaster.h"

namespace SdfRaycaster {

bool ClipRayToAabb(const Vec3& origin, const Vec3& direction, const Vec3& boxMin, const Vec3& boxMax, float maxDistance,
                   float& tEnter, float& tExit) {
    tEnter = 0;
    tExit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = direction[axis];
        // A ray parallel to this pair of planes would divide by zero; it either lies between them
        // for its whole length or misses.
        if (d == 0) {
            if (origin[axis] < boxMin[axis] || origin[axis] > boxMax[axis]) return false;
            continue;
        }
        const float t1 = (boxMin[axis] - origin[axis]) / d, t2 = (boxMax[axis] - origin[axis]) / d;
        // Taking the smaller and larger of the two makes the direction's sign irrelevant. As
        // tEnter starts at 0, an origin inside the box stays the entry.
        tEnter = std::max(tEnter, std::min(t1, t2));
        tExit = std::min(tExit, std::max(t1, t2));
        if (tEnter > tExit) return false;
    }
    return tEnter <= tExit;
}

float Refine(const SdfField& field, const Vec3& origin, const Vec3& direction, float tOutside, float tInside) {
    // Each pass halves the bracket, keeping a negative sample at tInside. Six passes divide it by
    // 64: 0.0064 shrinks to 0.0001.
    for (int i = 0; i < RefineSteps; ++i) {
        const float mid = (tInside + tOutside) / 2;
        if (field.Sample(origin + direction * mid) < 0) {
            tInside = mid;
        } else {
            tOutside = mid;
        }
    }
    return (tInside + tOutside) / 2;
}

bool Raycast(const SdfField& field, const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& point,
             Vec3& normal) {
    point = normal = Vec3(0.0f);
    if (!field.IsCreated() || !Carve::IsFinite(origin) || !Carve::IsFinite(direction) || !std::isfinite(maxDistance))
        return false;
    float t, exit;
    const Vec3 boxMax = field.OriginLocal + field.VoxelSize * Vec3(field.Dims - 1);
    if (!ClipRayToAabb(origin, direction, field.OriginLocal, boxMax, maxDistance, t, exit)) return false;
    float s = field.Sample(origin + direction * t);
    // A sample already negative at the entry skips the loop, so that hit is not refined.
    for (int i = 0; s >= 0; ++i) {
        if (i > MaxSteps - 1 || t > exit) return false;
        const float previous = t;
        // The floor of half a voxel keeps the ray from creeping in ever smaller steps near the
        // surface.
        t += std::max(s, 0.5f * field.VoxelSize);
        s = field.Sample(origin + direction * t);
        // The previous sample was not negative and this one is, so the two enclose a crossing. `s`
        // stays negative, which ends the loop.
        if (s < 0) t = Refine(field, origin, direction, previous, t);
    }
    point = origin + direction * t;
    normal = field.Gradient(point);
    // A flat field gives no direction, so the normal faces back along the ray.
    if (normal == Vec3(0.0f)) normal = -direction;
    return true;
}

}  // namespace SdfRaycaster
