// Water that potatoes float in: the channel and the still basin. Each registers while it is enabled, so
// that anyone may ask whether a point is wet, and hear when a potato first touches water.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <vector>

class PotatoInstance;

class IWaterVolume {
public:
    virtual ~IWaterVolume() = default;
    virtual bool Contains(const Vec3& worldPoint) const = 0;
};

class WaterVolumes {
public:
    /// In the order they registered, each once.
    static const std::vector<IWaterVolume*>& Registered() { return s_registered; }
    /// Ignores a missing volume and one already registered.
    static void Register(IWaterVolume* volume);
    static void Unregister(IWaterVolume* volume);
    /// Whether any registered volume holds `worldPoint`.
    static bool AnyContains(const Vec3& worldPoint);

    /// Raised with the potato and its position each time a potato comes into a volume.
    static Event<PotatoInstance&, Vec3>& PotatoEntered() { return s_potatoEntered; }
    static void RaisePotatoEntered(PotatoInstance& potato, const Vec3& position);

private:
    static inline std::vector<IWaterVolume*> s_registered;
    static inline Event<PotatoInstance&, Vec3> s_potatoEntered;
};
