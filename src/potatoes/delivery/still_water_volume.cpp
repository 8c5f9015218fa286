#include "potatoes/delivery/still_water_volume.h"

#include "engine/core/profiler.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "potatoes/peeling/potato_instance.h"

#include <algorithm>

namespace {
/// The live body of a potato that the water may move, or null.
PhysicsBody* FreeBody(const PotatoInstance* potato) {
    if (!potato || potato->IsHeld() || potato->Owner().IsDestroying()) return nullptr;
    RigidBody* body = potato->Body();
    if (!body || body->IsKinematic()) return nullptr;
    return body->Body();
}
}  // namespace

Bounds StillWaterVolume::WorldBounds() const {
    Bounds box = Bounds::FromCenterExtents(Owner().Position() + boxCenter, boxSize * 0.5f);
    box.max.y = SurfaceY() + SurfaceGrace;
    return box;
}

float StillWaterVolume::SurfaceY() const { return Owner().Position().y + boxCenter.y + boxSize.y / 2; }

bool StillWaterVolume::Contains(const Vec3& point) const { return WorldBounds().Contains(point); }

void StillWaterVolume::Enabled() { WaterVolumes::Register(this); }

void StillWaterVolume::Disabled() {
    WaterVolumes::Unregister(this);
    _inside.clear();
    _seen.clear();
}

void StillWaterVolume::PhysicsStep() {
    ProfileScope sample("Water.Basin");
    const Bounds box = WorldBounds();
    const float surface = SurfaceY();
    const float keep = 1 - std::min(waterDrag * Time::FixedDelta, 1.0f);
    _seen.clear();
    const std::vector<PotatoInstance*>& all = PotatoInstance::All();
    for (ptrdiff_t i = 0; i < std::ssize(all); ++i) {
        PotatoInstance* potato = all[static_cast<size_t>(i)];
        PhysicsBody* body = FreeBody(potato);
        if (!body || _seen.contains(potato->InstanceId())) continue;
        const Vec3 position = body->GetPose().position;
        if (!box.Contains(position)) continue;
        if (!_inside.contains(potato->InstanceId())) {
            WaterVolumes::RaisePotatoEntered(*potato, position);
            // A listener may have switched this water off, or changed the list under
            // the walk: then the walk steps back a place so that the potato now at
            // this one is not passed over.
            if (!IsActiveAndEnabled()) return;
            if (i >= std::ssize(all) || all[static_cast<size_t>(i)] != potato) --i;
            body = FreeBody(potato);
            if (!body) continue;
        }
        _seen.insert(potato->InstanceId());
        const float depth = surface - position.y;
        if (depth <= 0) continue;
        body->AddForce(Vec3(0, depth * buoyancy, 0), ForceMode::Acceleration);
        body->SetVelocity(body->Velocity() * keep);
    }
    std::swap(_inside, _seen);
}
