/*
 * Turns a point's signed distance along the active plane's up axis into a scale multiplier.
 */
#include "potatoes/peeling/potato_scale_plane.h"

float PotatoScalePlane::Multiplier(const Vec3& worldPosition) {
    const PotatoScalePlane* plane = Active();
    if (!plane) return 1;
    const SceneObject& owner = plane->Owner();
    const float d = glm::dot(worldPosition - owner.Position(), owner.Up());
    if (d <= 0) return plane->minMultiplier;
    if (d >= plane->falloff) return 1;
    // With the defaults, d = 1 gives 0.7 + 0.5 * 0.3 = 0.85.
    return plane->minMultiplier + Math::Clamp01(d / plane->falloff) * (1 - plane->minMultiplier);
}

void PotatoScalePlane::Disabled() {
    // Disabling an older plane must not clear a newer one.
    if (s_active == this) s_active.Reset();
}
