// The blade's ray query against a carvable body.
#pragma once

#include "engine/core/math.h"

/// Where a ray met the surface: world position, unit world normal (or zero), world distance.
struct BladeSurfaceHit {
    Vec3 Point{0.0f};
    Vec3 Normal{0.0f};
    float Distance = 0;
};

/// A ray in the space it is given in; `direction` need not be unit.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
};

class IBladeSurface {
public:
    virtual ~IBladeSurface() = default;
    /// True with `hit` filled when the ray meets the surface within `maxDistance`; else `hit` is zero.
    virtual bool Raycast(const Ray& ray, float maxDistance, BladeSurfaceHit& hit) = 0;
};
