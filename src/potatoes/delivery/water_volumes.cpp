/*
 * Keeps the shared list of water volumes as raw pointers that it does not own, so a volume must
 * unregister before it is destroyed. Unregistering one that is not listed changes nothing.
 */
#include "potatoes/delivery/water_volumes.h"

#include <algorithm>

void WaterVolumes::Register(IWaterVolume* volume) {
    if (!volume || std::ranges::find(s_registered, volume) != s_registered.end()) return;
    s_registered.push_back(volume);
}

void WaterVolumes::Unregister(IWaterVolume* volume) { std::erase(s_registered, volume); }

bool WaterVolumes::AnyContains(const Vec3& worldPoint) {
    return std::ranges::any_of(s_registered, [&](const IWaterVolume* volume) { return volume->Contains(worldPoint); });
}

void WaterVolumes::RaisePotatoEntered(PotatoInstance& potato, const Vec3& position) {
    s_potatoEntered.Raise(potato, position);
}
