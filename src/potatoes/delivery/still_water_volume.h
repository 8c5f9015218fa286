// A box of still water, axis-aligned, whose top face is the surface: potatoes in it float and slow down.
// The basin beside the bench is one.
#pragma once

#include "engine/core/bounds.h"
#include "engine/scene/component.h"
#include "potatoes/delivery/water_volumes.h"

#include <cstdint>
#include <unordered_set>

class StillWaterVolume : public Component, public IWaterVolume {
public:
    static constexpr float SurfaceGrace = 0.15f;  ///< Metres above the surface that still count as in.

    Vec3 boxCenter{0, 0, 0};  ///< From the object's position; the box ignores the object's turn.
    Vec3 boxSize{1, 0.5f, 1};
    float buoyancy = 20;  ///< m/s² of lift per metre below the surface.
    float waterDrag = 3;  ///< Share of the speed lost a second.
    AUTHORED(StillWaterVolume, boxCenter, boxSize, buoyancy, waterDrag)

    /// The water's box, its top raised by `SurfaceGrace`.
    Bounds WorldBounds() const;
    float SurfaceY() const;
    /// Whether `point` lies in `WorldBounds`, faces included.
    bool Contains(const Vec3& point) const override;

private:
    void Enabled() override;
    void Disabled() override;
    void PhysicsStep() override;

    std::unordered_set<uint64_t> _inside, _seen;  ///< Potatoes by instance id: last step's and this step's.
};
