// A named region of the camp formed by the colliders below it; among nested zones the higher priority
// wins (a room inside the hangar over the hangar).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class Collider;

class ZoneVolume : public Component {
public:
    std::string zoneId;
    int priority = 0;
    AUTHORED(ZoneVolume, zoneId, priority)

    const std::string& Id() const { return zoneId; }
    int Priority() const { return priority; }

    /// Whether the point lies inside or on one of the zone's enabled colliders.
    bool Contains(const Vec3& worldPos) const;
    /// The zone at a point: the highest priority, and among equal ones the first enabled.
    static ZoneVolume* At(const Vec3& worldPos);
    /// The id of `At`, empty outside every zone.
    static std::string IdAt(const Vec3& worldPos);
    /// Every enabled zone of this id, in the order they were enabled.
    static std::vector<ZoneVolume*> WithId(const std::string& id);
    /// Every enabled zone, in the order they were enabled.
    static const std::vector<Ref<ZoneVolume>>& Registered() { return s_registered; }

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;

    std::vector<Ref<Collider>> _shapes;
    static inline std::vector<Ref<ZoneVolume>> s_registered;
};
