// The raw box's slots: finding a free one, parking a potato in it with a short fall, catching loose
// potatoes that come to rest in the box, and the landing beside the bench when the box is full.
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scene_physics.h"
#include "engine/scene/layers.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/session/peel_completion.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/workstation/workstation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float RisingSpeed = 0.15f;  ///< m/s: a potato still rising faster is not parked yet.
constexpr int IgnoreRaycastLayer = 2;

// Zero without a live body, which passes the check for rising potatoes in CaptureRaw.
Vec3 BodyVelocity(const PotatoInstance& potato) {
    const RigidBody* body = potato.Body();
    const PhysicsBody* live = body ? body->Body() : nullptr;
    return live ? live->Velocity() : Vec3(0.0f);
}
}  // namespace

// Needs rawZone to be set; TryFindRawDrop checks that before calling.
RawSlotGrid Workstation::Grid() const {
    RawSlotGrid grid;
    const BoxCollider& box = *rawZone;
    const Transform& frame = box.Owner();
    grid.boxSize = box.size;
    // The absolute value keeps a mirrored box usable, as Counts treats a negative length as
    // degenerate.
    grid.axisLengths = glm::abs(frame.LossyScale());
    grid.spacingX = slotSpacingX, grid.spacingZ = slotSpacingZ;
    grid.layerHeight = slotLayerHeight, grid.wallInset = slotWallInset;
    grid.columns = slotColumns, grid.rows = slotRows;
    grid.capacity = rawSlotCapacity;
    return grid;
}

bool Workstation::TryFindRawDrop(const PotatoInstance* incoming, Vec3& drop, PotatoInstance*& support) {
    drop = Vec3(0.0f);
    support = nullptr;
    if (!IsActiveAndEnabled() || !rawZone || rawSlotCapacity < 1) return false;
    const Transform& frame = rawZone->Owner();
    _occupied.clear();
    _occupants.clear();
    // Uses each placement's target rather than the potato's current position, so a slot is taken
    // from the start of the fall. The incoming potato is left out so that it cannot block itself.
    // Both lists grow in step, because the support index found in one is looked up in the other.
    for (const RawPlacement& placement : _placements) {
        PotatoInstance* potato = placement.potato.Get();
        if (!potato || potato == incoming || !potato->IsParked()) continue;
        _occupied.push_back(frame.InverseTransformPoint(placement.target) - rawZone->center);
        _occupants.push_back(potato);
    }
    const Vec3 from =
        incoming ? frame.InverseTransformPoint(incoming->Owner().Position()) - rawZone->center : Vec3(0.0f);
    const std::optional<RawSlotGrid::Choice> choice = Grid().Find(_occupied, from);
    if (!choice) return false;
    drop = frame.TransformPoint(choice->local + rawZone->center);
    if (choice->support >= 0) support = _occupants[size_t(choice->support)];
    return true;
}

void Workstation::ReleaseRawAt(PotatoInstance& potato, const Vec3& drop) {
    potato.Owner().SetParent(nullptr, true);
    // Moved before the release, so that the potato is let go at rest at the drop point.
    potato.Owner().SetPosition(drop);
    if (potato.IsCarried())
        potato.EndCarry(Vec3(0.0f));
    else
        potato.OnReleased(Vec3(0.0f));
}

void Workstation::PlaceRaw(PotatoInstance& potato) {
    Vec3 drop;
    PotatoInstance* support = nullptr;
    if (TryFindRawDrop(&potato, drop, support)) {
        // ParkRaw without animation does not move the potato, so it has to be at the drop point
        // already. When no slot is found, the potato is released beside the bench with no
        // placement.
        ReleaseRawAt(potato, drop);
        ParkRaw(potato, drop, support, false);
        return;
    }
    ReleaseRawAt(potato, FindRawOverflowDrop());
}

void Workstation::SeatRestored(PotatoInstance& potato) {
    const Transform& object = potato.Owner();
    // ParkRaw turns the potato to the slot's rotation, so the saved one is put back afterwards. It
    // stays, because a placement of zero duration is not posed again. With no support recorded,
    // the potato also stays parked when one beneath it is taken.
    const Quat saved = object.Rotation();
    ParkRaw(potato, object.Position(), nullptr, false);
    potato.Owner().SetRotation(saved);
}

bool Workstation::TryPlaceCarriedRaw(PotatoInstance& potato) {
    Vec3 drop;
    PotatoInstance* support = nullptr;
    // Both checks come before the potato is touched, so a refusal here leaves it carried and in
    // place.
    if (!potato.IsCarried() || !TryFindRawDrop(&potato, drop, support)) return false;
    ReleaseRawAt(potato, drop);
    ParkRaw(potato, drop, support, false);
    return true;
}

// Needs rawZone to be set, as the target rotation is taken from it. A potato without a body is
// left as it is.
void Workstation::ParkRaw(PotatoInstance& potato, const Vec3& target, PotatoInstance* support, bool animate) {
    if (!potato.Body()) return;
    Transform& object = potato.Owner();
    const Vec3 start = object.Position();
    const Quat startRotation = object.Rotation();
    const Quat lying = slotLayout == SlotLayout::Flat ? glm::angleAxis(Math::Pi / 2, Math::Forward) : Quat(1, 0, 0, 0);
    const Quat targetRotation = rawZone->Owner().Rotation() * lying;
    float duration = 0;
    if (animate) {
        // Time of a free fall, t = sqrt(2 * d / g): 0.5 m at 9.81 takes about 0.32 s. Gravity
        // below 1 counts as 1, which rules out division by zero.
        const float fall = std::sqrt(2 * glm::distance(start, target) / std::max(settleGravity, 1.0f));
        const float shortest = std::max(slotSettleDuration, 0.05f);
        // The upper bound includes the lower one, because std::clamp requires low <= high: a
        // settle duration of 0.3 with a maximum of 0 gives exactly 0.3.
        duration = std::clamp(fall, shortest, std::max({0.05f, slotSettleDuration, slotSettleMaxDuration}));
    }
    potato.Park();
    // A placement is recorded only if parking took effect.
    if (!potato.IsParked()) return;
    if (!animate) object.SetRotation(targetRotation);
    _placements.push_back(
        {&potato, start, target, startRotation, targetRotation, 0, duration, support, support != nullptr});
}

void Workstation::Frame() {
    if (!rawZone) return;
    // Runs before the capture, so a slot given up in this frame can be filled in the same frame.
    AdvancePlacements();
    if (int(_placements.size()) < rawSlotCapacity) CaptureRaw();
}

void Workstation::AdvancePlacements() {
    // Goes backwards so that erasing skips no entry. A support is recorded before what stands on
    // it, so a stack comes loose one layer a frame: if the lowest of three is taken, the middle
    // one is released now and the top one in the next frame.
    for (size_t i = _placements.size(); i-- > 0;) {
        RawPlacement& p = _placements[i];
        PotatoInstance* potato = p.potato.Get();
        const PotatoInstance* support = p.support.Get();
        if (!potato || !potato->IsParked() || (p.needsSupport && (!support || !support->IsParked()))) {
            if (potato) potato->Unpark();
            _placements.erase(_placements.begin() + std::ptrdiff_t(i));
            continue;
        }
        // Also covers a duration of 0, which would otherwise be a divisor below.
        if (p.elapsed >= p.duration) continue;
        p.elapsed += Time::Delta();
        // Starts fast and slows into the slot: halfway through the time, 0.5 * 1.5 = 0.75 of the
        // way is done. The clamp stops a long frame from overshooting.
        const float u = Math::Clamp01(p.elapsed / p.duration), e = u * (2 - u);
        potato->Owner().SetPose(p.start + (p.target - p.start) * e, glm::slerp(p.startRotation, p.targetRotation, e));
    }
}

void Workstation::CaptureRaw() {
    const PeelSession* session = PeelSession::Instance();
    const float threshold = session ? session->CompleteThreshold() : 1.0f;
    for (PotatoInstance* potato : PotatoInstance::All()) {
        const RigidBody* body = potato ? potato->Body() : nullptr;
        // Passes over potatoes that are held kinematic, belong to another world, cannot be
        // interacted with, are already parked or committed to delivery, or lie on a layer outside
        // the mask.
        if (!body || body->IsKinematic() || !InWorldOf(*potato) || !potato->CanInteract() || potato->IsParked() ||
            potato->DeliveryCommitted() || !potatoMask.Contains(potato->Owner().Layer()))
            continue;
        const Vec3 at = potato->Owner().Position();
        if (!RawZoneContains(at) || PeelCompletion::IsCleanForBench(potato, threshold)) continue;
        // Only upward speed matters: a potato bouncing up waits, while a falling one may be caught
        // at any speed.
        if (BodyVelocity(*potato).y > RisingSpeed) continue;
        Vec3 drop;
        PotatoInstance* support = nullptr;
        // Searched afresh for each potato, so two caught in the same pass get different slots and
        // the capacity still holds as placements are added.
        if (!TryFindRawDrop(potato, drop, support)) continue;
        // With a slot centre at 1.0 and a capture height of 0.1, a potato at 1.05 is parked and
        // one at 1.2 is left to fall further.
        if (at.y <= drop.y + slotCaptureHeight) ParkRaw(*potato, drop, support, true);
    }
}

Vec3 Workstation::FindRawOverflowDrop() const {
    const Transform& base = standPoint ? *standPoint : Owner();
    // Flattens the right vector so that the search circle is level even if the base is tilted. If
    // right points straight up or down, both directions become zero and all probes fall on the
    // base itself.
    Vec3 side = base.Right() - Math::Up * glm::dot(base.Right(), Math::Up);
    side = glm::length(side) < 0.00001f ? Vec3(0.0f) : glm::normalize(side);
    const Vec3 ahead = glm::cross(side, Math::Up);
    const QueryFilter filter{LayerMask{~LayerMask::Of(IgnoreRaycastLayer).bits}, QueryTriggers::Ignore};
    if (ScenePhysics* physics = ScenePhysics::Current()) {
        // Tries eight points 45 degrees apart on a 1.2 m circle, beginning at the right-hand side,
        // and takes the first that passes.
        for (int n = 0; n < 8; ++n) {
            const float a = n * 45 * Math::DegToRad;
            const Vec3 from = base.Position() + (side * std::cos(a) + ahead * std::sin(a)) * 1.2f + Math::Up * 0.45f;
            const auto hit = physics->Queries().Raycast(from, -Math::Up, 1.1f, filter);
            // Accepts ground sloping up to about 49 degrees and within 0.25 m of the base's
            // height, which rules out higher surfaces and drops.
            if (!hit || hit->normal.y < 0.65f || std::abs(hit->point.y - base.Position().y) > 0.25f) continue;
            // On level ground, 0.24 m up with a 0.2 m sphere leaves a 0.04 m gap, so the ground
            // itself does not count as an obstacle.
            const Vec3 candidate = hit->point + Math::Up * 0.24f;
            if (physics->Queries().OverlapSphere(candidate, 0.2f, filter).empty()) return candidate;
        }
    }
    // With no free spot, the potato is dropped from above the box, or without a box at the bench's
    // side with no check for obstacles.
    if (rawZone) return PourAnchor() + Math::Up * 0.65f;
    return base.Position() + side * 1.2f + Math::Up * 0.5f;
}
