// A plane in the scene that shrinks potatoes on and behind it, fading back to their true size over
// `falloff` metres in front of it (along its up axis). At most one is in force: the one enabled last.
#pragma once

#include "engine/scene/component.h"

class PotatoScalePlane : public Component {
public:
    float minMultiplier = 0.7f;  ///< Scale on and behind the plane; 1 = no shrink.
    float falloff = 2;           ///< Metres along the up axis over which the shrink fades out.
    AUTHORED(PotatoScalePlane, minMultiplier, falloff)

    static PotatoScalePlane* Active() { return s_active.Get(); }
    /// The scale multiplier at a point in the world: 1 without a plane in force.
    static float Multiplier(const Vec3& worldPosition);

private:
    void Enabled() override { s_active = this; }
    void Disabled() override;

    static inline Ref<PotatoScalePlane> s_active;
};
