/*
 * Gives a zone's world box and finds the zone an object belongs to.
 */
#include "engine/render/visibility_zone.h"

Bounds VisibilityZone::WorldBox() const {
    return Bounds::FromCenterExtents(center, size * 0.5f).Transformed(Owner().LocalToWorld());
}

const VisibilityZone* VisibilityZone::Of(const SceneObject& object) {
    // An inactive zone is passed over, and the search goes on upwards.
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const VisibilityZone* zone = at->GetComponent<VisibilityZone>(); zone && zone->IsActiveAndEnabled())
            return zone;
    return nullptr;
}
