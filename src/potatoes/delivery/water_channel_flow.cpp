/*
 * Drives potatoes along a baked channel path. Enabled registers the water and bakes the path, and
 * Start may read a base speed from the upgrades. Each PhysicsStep then updates the flow scale and
 * passes the potatoes to Carry, which places them on the path and applies the stream's
 * acceleration. The states remember who is in the stream from step to step, and their number feeds
 * the crowd scale.
 */
#include "potatoes/delivery/water_channel_flow.h"

#include "engine/core/log.h"
#include "engine/core/profiler.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "potatoes/delivery/potato_delivery_zone.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/hand/potato_puller.h"
#include "potatoes/peeling/potato_instance.h"

#include <algorithm>

namespace {
/// The live body of a potato that the stream may move, or null.
PhysicsBody* StreamBody(const PotatoInstance& potato, const ChannelPath& path) {
    if (potato.IsHeld() || potato.IsCarried() || potato.DeliveryCommitted() || potato.worldPeelOnly) return nullptr;
    RigidBody* body = potato.Body();
    if (!body || !body->Body() || !path.OverBounds(body->Body()->GetPose().position)) return nullptr;
    // A parked potato is let through although kinematic, so that Carry can unpark it; other
    // kinematic bodies are left alone.
    if (body->IsKinematic() && !potato.IsParked()) return nullptr;
    return body->Body();
}
}  // namespace

bool WaterChannelFlow::Flows(const PotatoInstance& potato) const {
    // Reads the scale that PhysicsStep sets before it carries anything. Without a zone every
    // potato may flow.
    return _flowScale > 0 && (!deliveryZone || deliveryZone->WouldAccept(&potato));
}

void WaterChannelFlow::Wake() {
    if (!deliveryZone && World::Exists()) deliveryZone = World::Current().Find<PotatoDeliveryZone>();
}

void WaterChannelFlow::Enabled() {
    WaterVolumes::Register(this);
    Bake();
    if (cutsPileSurface) PileSurfaceHoles::Register(this);
}

void WaterChannelFlow::Disabled() {
    WaterVolumes::Unregister(this);
    // Not tied to `cutsPileSurface`, so a flag cleared while enabled leaves no registration
    // behind.
    PileSurfaceHoles::Unregister(this);
    // After enabling again, potatoes in the water count as newly entered.
    _states.clear();
}

void WaterChannelFlow::Start() {
    if (!speedFromUpgrade) return;
    // Read once every object of the scene has woken, so that the upgrade ladders are in place.
    std::optional<float> base;
    // Only a single active manager in this scene is taken. With none or several the scale keeps
    // its value and a warning is logged, as no choice between them would be sound.
    int found = 0;
    for (UpgradeManager* upgrades : World::Current().FindAll<UpgradeManager>()) {
        if (!upgrades->IsActiveAndEnabled() || upgrades->Owner().OwnerScene() != Owner().OwnerScene()) continue;
        ++found;
        base = upgrades->Levels().BaseValue(UpgradeId::WaterChannelSpeed);
    }
    if (found == 1 && base) {
        _authoredBaseScale = *base;
        return;
    }
    Log::Warning("Water channel could not resolve a unique authored speed catalog.");
}

void WaterChannelFlow::PhysicsStep() {
    ProfileScope sample("Water.Channel");
    if (_path.Empty()) return;
    if (!_ceilingsBaked) ProbeCeilings();
    // Counts the potatoes of the step before and moves gradually: a ramp speed of 0.5 with steps
    // of 0.02 s changes the scale by at most 0.01 a step.
    _crowdScale = Math::MoveTowards(_crowdScale, CrowdTarget(_states.size()), flowRampSpeed * Time::FixedDelta);
    _flowScale = SpeedScale() * _crowdScale;
    // Carry sets the mark again for each potato still in the stream; the erase below drops the
    // rest.
    for (auto& [id, state] : _states) state.seenThisStep = false;
    const std::vector<PotatoInstance*>& all = PotatoInstance::All();
    // Walks by index and reads the size anew, because listeners to the entry event raised in Carry
    // may change the list.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]) Carry(*all[i]);
    std::erase_if(_states, [](const auto& entry) { return !entry.second.seenThisStep; });
}

void WaterChannelFlow::Carry(PotatoInstance& potato) {
    if (PotatoPuller::IsAnyPulling(&potato)) return;  // the hand has it on its way
    PhysicsBody* body = StreamBody(potato, _path);
    if (!body) return;
    const Vec3 position = body->GetPose().position;
    auto tracked = _states.find(potato.InstanceId());
    // A potato already in the stream may rise higher before it is let go, so bobbing at the
    // surface does not make it leave and enter again. With a ride height of 0.3 and a grace of
    // 0.15, it enters within 0.15 above the surface and stays up to 0.3.
    const float above = tracked != _states.end() ? std::max(rideHeight, SurfaceGrace) : SurfaceGrace;
    const std::optional<PathHit> hit = _path.Query(position, position.y - above, position.y + channelHeight, 0);
    if (!hit) return;
    // Only after a hit: a potato parked over the bounds but beside the channel stays parked.
    if (potato.IsParked()) potato.Unpark();
    if (potato.Body()->IsKinematic()) return;
    if (tracked == _states.end()) {
        const Collider* collider = potato.Collider();
        PotatoState fresh;
        // Half the height of the bounds, measured once on entry and kept, so that tumbling does
        // not change it.
        fresh.radius = collider ? collider->WorldBounds().Extents().y : FallbackRadius;
        tracked = _states.emplace(potato.InstanceId(), fresh).first;
        WaterVolumes::RaisePotatoEntered(potato, position);
    }
    tracked->second.seenThisStep = true;
    // A potato that may not flow is sampled as well, with the last field false.
    StreamSample sample{position, body->Velocity(), *hit, tracked->second.radius, Flows(potato)};
    body->AddForce(StreamAcceleration(sample), ForceMode::Acceleration);
}
