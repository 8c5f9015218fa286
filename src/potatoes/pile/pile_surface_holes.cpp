/*
 * Keeps the registered footprints and handles to their owners in two parallel lists, so that a
 * lookup can pass over a footprint whose component is gone.
 */
#include "potatoes/pile/pile_surface_holes.h"

#include <algorithm>

void PileSurfaceHoles::Register(IPileSurfaceHole* hole) {
    if (!hole) return;
    const Ref<Object> owner(dynamic_cast<Object*>(hole));
    const auto found = std::ranges::find(s_holes, hole);
    if (found == s_holes.end()) {
        s_holes.push_back(hole);
        s_owners.push_back(owner);
    } else {
        // A new component at the address of a destroyed one that never unregistered takes its place.
        Ref<Object>& listed = s_owners[static_cast<size_t>(found - s_holes.begin())];
        // A footprint that is no scene component has a handle that was never set, and counts as a
        // repeat here.
        if (!listed.WasSet() || listed) return;
        listed = owner;
    }
    MarkChanged();
}

void PileSurfaceHoles::Unregister(IPileSurfaceHole* hole) {
    const auto found = std::ranges::find(s_holes, hole);
    if (found == s_holes.end()) return;
    // Erased first, because erasing from `s_holes` invalidates `found`, which gives the index.
    s_owners.erase(s_owners.begin() + (found - s_holes.begin()));
    s_holes.erase(found);
    MarkChanged();
}

bool PileSurfaceHoles::AnyContainsXZ(const Vec3& worldPosition) {
    for (size_t i = 0; i < s_holes.size(); ++i) {
        const bool gone = s_owners[i].WasSet() && !s_owners[i];
        if (!gone && s_holes[i]->ContainsXZ(worldPosition)) return true;
    }
    return false;
}
