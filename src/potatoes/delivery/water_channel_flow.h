// The water channel: a trough along one or more splines (a main run and side branches). Potatoes that
// fall in float, keep to the middle and are carried downstream; potatoes that the delivery zone would
// refuse only float where they are. Under a cover (a bridge plate, a grate) potatoes are pushed down in
// good time so that its edge does not skim them off, and the stream runs faster as it fills.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/spline_container.h"
#include "potatoes/delivery/channel_path.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/delivery/water_volumes.h"
#include "potatoes/pile/pile_surface_holes.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class PotatoInstance;

/// The width of one branch along its length, in metres.
struct ChannelWidthProfile {
    std::vector<SplineValueKey> keys;
    RECORD(ChannelWidthProfile, keys)
};

/// What the stream knows of one floating potato in a step.
struct StreamSample {
    Vec3 position{}, velocity{};
    PathHit hit;
    float radius = 0;      ///< Metres: the half height of the potato's collider.
    bool flowing = false;  ///< Carried downstream; otherwise it only floats.
};

class WaterChannelFlow : public Component, public IWaterVolume, public IPileSurfaceHole {
public:
    static constexpr float SurfaceGrace = 0.15f;    ///< Metres above the surface a new potato may be and be taken.
    static constexpr float FallbackRadius = 0.09f;  ///< Metres, for a potato without a collider.
    static constexpr float MaxDiveOvershoot = 0.2f;

    Ref<SplineContainer> flowSpline;                ///< Along the middle of the channel at the surface, downstream.
    float channelWidth = 0;                         ///< Metres, where a branch has no width profile.
    std::vector<ChannelWidthProfile> widthProfile;  ///< One for each branch, in the order of the splines.
    float channelHeight = 0;                        ///< Metres of water below the spline.
    float splineBakeSpacing = 0;                    ///< Metres between baked samples; at least 0.01.
    bool cutsPileSurface = false;
    float pileHoleMargin = 0;  ///< Metres the hole in the pile's surface is wider than the water each side.
    float flowForce = 0;       ///< m/s² downstream.
    float centeringForce = 0;  ///< 1/s² towards the centre line per metre off it.
    float lateralDrag = 0;     ///< 1/s on speed across the flow, given back along it up to cruise speed.
    float stallBoost = 1;      ///< Push factor for a potato standing still, down to 1 at cruise speed.
    float rideHeight = 0;      ///< Metres above the surface that a potato already carried keeps flowing.
    bool speedFromUpgrade = false;
    float crowdedFlowMultiplier = 1;  ///< Push and side damping factor reached at `crowdedCount` potatoes.
    int32_t calmCount = 0, crowdedCount = 0;
    float flowRampSpeed = 0;       ///< 1/s: how fast the crowd factor follows the load.
    float ceilingProbeHeight = 0;  ///< Metres above the surface to look for covers; 0 looks for none.
    LayerMask ceilingMask = LayerMask::Nothing();
    float ceilingMargin = 0;               ///< Metres below a cover that potato tops are held.
    float diveLeadDistance = 0;            ///< Metres upstream of a cover where the dive starts.
    float diveForce = 0;                   ///< m/s² down per metre a potato's top is above the clearance.
    float buoyancy = 0;                    ///< m/s² of lift when wholly under.
    float waterDrag = 0;                   ///< 1/s.
    Ref<PotatoDeliveryZone> deliveryZone;  ///< Only what it would accept flows; the scene's own when empty.
    float rejectedDrag = 0;                ///< 1/s on the level speed of a potato that does not flow.
    AUTHORED(WaterChannelFlow, flowSpline, channelWidth, widthProfile, channelHeight, splineBakeSpacing,
             cutsPileSurface, pileHoleMargin, flowForce, centeringForce, lateralDrag, stallBoost, rideHeight,
             speedFromUpgrade, crowdedFlowMultiplier, calmCount, crowdedCount, flowRampSpeed, ceilingProbeHeight,
             ceilingMask, ceilingMargin, diveLeadDistance, diveForce, buoyancy, waterDrag, deliveryZone, rejectedDrag)

    /// Whether `point` is in the water or at most `SurfaceGrace` above it.
    bool Contains(const Vec3& point) const override;
    /// The surface height over `point` when it lies within the channel's width, at most `maxAbove` above
    /// the surface and at most `channelHeight` under it.
    std::optional<float> TryGetSurface(const Vec3& point, float maxAbove) const;
    std::optional<Vec3> TrySampleFlowDirection(const Vec3& point) const;
    /// The nearest centre-line point of any piece whose surface lies within [minY, maxY].
    std::optional<Vec3> TryGetNearestPathPoint(const Vec3& point, float minY, float maxY) const;
    /// The channel's footprint in the pile's walk surface, with `pileHoleMargin` each side.
    Bounds HoleBounds() const override { return _path.HoleBounds(); }
    bool ContainsXZ(const Vec3& point) const override;
    /// Half of branch `spline`'s width at `t` from 0 to 1 along it.
    float HalfWidth(int spline, float t) const;
    /// The push factor of the last step: the speed upgrade's times the crowd's.
    float FlowScale() const { return _flowScale; }
    const ChannelPath& Path() const { return _path; }
    /// Potatoes carried or floated in the last step.
    size_t TrackedCount() const { return _states.size(); }

    /// The acceleration that the water gives one potato this step.
    Vec3 StreamAcceleration(const StreamSample& sample) const;
    /// The crowd factor that `count` potatoes in the stream call for.
    float CrowdTarget(size_t count) const;

    /// Bakes the path again from the splines, as after a change of them.
    void Bake();

private:
    struct PotatoState {
        bool seenThisStep = false;
        float radius = FallbackRadius;
    };

    void Wake() override;
    void Enabled() override;
    void Start() override;
    void Disabled() override;
    void PhysicsStep() override;
    void ProbeCeilings();
    float SpeedScale() const;
    bool Flows(const PotatoInstance& potato) const;
    void Carry(PotatoInstance& potato);

    std::unordered_map<uint64_t, PotatoState> _states;  ///< By the potato's instance id.
    ChannelPath _path;
    float _flowScale = 1, _crowdScale = 1;
    bool _ceilingsBaked = false;
    float _authoredBaseScale = 0;
};
