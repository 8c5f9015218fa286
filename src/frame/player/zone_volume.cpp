/*
 * Keeps a shared list of enabled zones and finds the one at a point by asking physics which
 * colliders touch it. Zones enter and leave the list as they are enabled and disabled, and the
 * order of the list settles ties and the order of results.
 */
#include "frame/player/zone_volume.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"

#include <algorithm>

void ZoneVolume::Wake() {
    std::vector<Collider*> found;
    Owner().GetComponentsInChildren(found);
    // Gathered once, so colliders added below the zone later are not part of it.
    _shapes.assign(found.begin(), found.end());
}

void ZoneVolume::Enabled() {
    if (std::find(s_registered.begin(), s_registered.end(), this) == s_registered.end())
        s_registered.emplace_back(this);
}

void ZoneVolume::Disabled() {
    // Sweeps out entries whose zone is gone as well as this one.
    std::erase_if(s_registered, [this](const Ref<ZoneVolume>& zone) { return zone.Get() == this || !zone; });
}

bool ZoneVolume::Contains(const Vec3& worldPos) const {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return false;
    // A point within a millimetre of a shape lies inside or on it.
    const std::vector<ColliderId> touching =
        physics->Queries().OverlapSphere(worldPos, 0.001f, {LayerMask::Everything(), QueryTriggers::Collide});
    for (const Ref<Collider>& shape : _shapes) {
        const Collider* collider = shape.Get();
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        if (std::find(touching.begin(), touching.end(), collider->Id()) != touching.end()) return true;
    }
    return false;
}

ZoneVolume* ZoneVolume::At(const Vec3& worldPos) {
    ZoneVolume* best = nullptr;
    for (const Ref<ZoneVolume>& entry : s_registered) {
        ZoneVolume* zone = entry.Get();
        if (!zone) continue;
        // Priority is compared first to spare a physics query for a zone that could not win. With
        // a hangar at 0 and a room at 1, the room wins in either order; an equal priority does not
        // replace the earlier zone.
        if ((!best || best->priority < zone->priority) && zone->Contains(worldPos)) best = zone;
    }
    return best;
}

std::string ZoneVolume::IdAt(const Vec3& worldPos) {
    const ZoneVolume* zone = At(worldPos);
    return zone ? zone->zoneId : std::string();
}

std::vector<ZoneVolume*> ZoneVolume::WithId(const std::string& id) {
    std::vector<ZoneVolume*> zones;
    for (const Ref<ZoneVolume>& entry : s_registered)
        if (ZoneVolume* zone = entry.Get(); zone && zone->zoneId == id) zones.push_back(zone);
    return zones;
}
