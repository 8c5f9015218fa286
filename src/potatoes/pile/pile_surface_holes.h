// Footprints where the pile's ground must stay open: the water channel where it runs along the heap, and
// any marker placed by hand. Whoever owns a footprint registers it while enabled and reports when its
// shape changes, so that anything shaping the pile's surface can tell when to look again.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

#include <cstdint>
#include <vector>

/// One horizontal footprint.
class IPileSurfaceHole {
public:
    virtual ~IPileSurfaceHole() = default;
    /// The footprint's world bounds.
    virtual Bounds HoleBounds() const = 0;
    /// Whether the footprint covers the point's x and z; its height is ignored.
    virtual bool ContainsXZ(const Vec3& worldPosition) const = 0;
};

class PileSurfaceHoles {
public:
    /// In order of registration; a footprint whose component was destroyed without unregistering stays
    /// listed, and is never asked again.
    static const std::vector<IPileSurfaceHole*>& All() { return s_holes; }
    /// Rises whenever the set or a footprint changes.
    static uint32_t Version() { return s_version; }
    static void SetVersion(uint32_t version) { s_version = version; }

    /// Adds a footprint once; null and repeats are ignored.
    static void Register(IPileSurfaceHole* hole);
    static void Unregister(IPileSurfaceHole* hole);
    /// For owners whose footprint moved or changed its shape.
    static void MarkChanged() { ++s_version; }
    /// Whether a registered footprint that still exists covers the point.
    static bool AnyContainsXZ(const Vec3& worldPosition);

private:
    static inline std::vector<IPileSurfaceHole*> s_holes;
    /// Beside each hole: a handle to it when it is a scene component, which reads empty once it is gone.
    static inline std::vector<Ref<Object>> s_owners;
    static inline uint32_t s_version = 0;
};
