/*
 * Runs the pull cycle once a physics step: it reads the attack button, checks what blocks a pull,
 * then either prunes, scans and drives the captured potatoes or lets them go. Enabled pullers
 * share one list, which keeps a potato from being captured by two of them. The derived class
 * supplies the target point, the offsets, the throw and the motion through virtual hooks. Wake has
 * to find a player first, as a step without one does nothing.
 */
#include "potatoes/hand/potato_puller.h"

#include "engine/core/time.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"
#include "frame/input/player_input_reader.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/panels/ui_manager.h"
#include "frame/player/physics_lookup.h"
#include "frame/player/player.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/tools/player_tool_switcher.h"

#include <algorithm>

namespace {

constexpr size_t AimHitLimit = 64;
constexpr size_t SightHitLimit = 32;
// Shared by the aim sweep and the sight ray, so whatever the aim passes through cannot block sight
// either.
const QueryFilter AimFilter{Layers::AllBut(Layers::IgnoreRaycast), QueryTriggers::Ignore};

}  // namespace

Vec3 PotatoPuller::BodyPosition(const PotatoInstance& potato) {
    const RigidBody* body = potato.Body();
    // Without a rigid body, or before it has a live physics body, the object's own position stands
    // in.
    const PhysicsBody* live = body ? body->Body() : nullptr;
    return live ? live->GetPose().position : potato.Owner().Position();
}

bool PotatoPuller::IsPullable(const PotatoInstance* potato) {
    // Null is tested first, so a failed lookup can be passed straight in. Capture relies on the
    // Body() test, as it dereferences the body unchecked.
    return potato && potato->Body() && !potato->IsHeld() && !potato->IsCarried() && !potato->worldPeelOnly &&
           !potato->IsFrozen() && !potato->DeliveryCommitted();
}

bool PotatoPuller::IsAnyPulling(const PotatoInstance* potato) {
    return std::ranges::any_of(s_live, [potato](const PotatoPuller* puller) { return puller->IsAttracting(potato); });
}

bool PotatoPuller::IsAttracting(const PotatoInstance* potato) const {
    return potato && std::ranges::any_of(_captures, [potato](const Captured& c) { return c.Potato == potato; });
}

Player* PotatoPuller::GetPlayer() const { return player.Get(); }

PeelSession* PotatoPuller::Session() const { return _peelSession.Get(); }

Transform* PotatoPuller::Camera() const {
    const Player* owner = GetPlayer();
    return owner ? owner->Camera() : nullptr;
}

Vec3 PotatoPuller::AimDirection() const {
    const Transform* camera = Camera();
    return camera ? camera->Forward() : Component::Owner().Forward();
}

void PotatoPuller::Wake() {
    // An authored player wins over the search.
    if (!player) player = Component::Owner().GetComponentInParent<Player>();
    if (const Player* owner = GetPlayer()) _peelSession = owner->Owner().GetComponentInChildren<PeelSession>(true);
}

void PotatoPuller::Enabled() {
    // The search keeps a puller from being listed twice.
    if (std::ranges::find(s_live, this) == s_live.end()) s_live.push_back(this);
}

void PotatoPuller::Disabled() {
    std::erase(s_live, this);
    // Cleared before ReleaseAll, so the OnReleasing hooks already see IsPulling() as false.
    _isPulling = false;
    ReleaseAll();
    _pullArmed = false;
    ForgetTarget();
    _dropped.clear();
}

bool PotatoPuller::IsPullBlocked() const {
    // The player is dereferenced unchecked; PhysicsStep calls this after its own null test.
    const Player& owner = *GetPlayer();
    if (!owner.ControlsEnabled() || ModalPanels::AnyOpen() || UIFocus::AnyOpen()) return true;
    const auto* tools = owner.Owner().GetComponentInChildren<PlayerToolSwitcher>(true);
    if (tools && tools->Current() != PlayerTool::Hand) return true;
    if (UIManager* panels = UIManager::Instance(); panels && panels->IsAnyOpen()) return true;
    const PeelSession* session = Session();
    return session && session->IsActive();
}

void PotatoPuller::PhysicsStep() {
    Player* owner = GetPlayer();
    if (!owner || !Camera() || !owner->input) return;
    const bool held = owner->Input().Held(PlayerAction::Attack);
    const bool blocked = IsPullBlocked();
    _isPulling = held && !blocked && _pullArmed;
    // Arms on a step with the button up and disarms when it is held while blocked. Holding attack
    // as a panel closes therefore starts nothing: the button must come up for one step, then go
    // down again.
    if (!held || blocked) _pullArmed = !held;
    if (_isPulling) {
        const Vec3 target = TargetPoint();
        // Pruning comes before the scan because lost potatoes still count towards maxPotatoes and
        // would take the places of new ones.
        PruneCaptured(target);
        ScanAim();
        // The request is consumed even when nothing is captured, so it cannot linger. Disarming
        // after a throw stops a button still held from catching the potatoes again; captures the
        // hook leaves behind are released on the next step.
        if (ConsumeThrowRequest() && !_captures.empty()) {
            OnThrow();
            _pullArmed = _isPulling = false;
            ForgetTarget();
            return;
        }
        OnHandTick();
        Drive(target, TrackTargetVelocity(target, Time::FixedDelta), Time::FixedDelta);
        return;
    }
    ReleaseAll();
    OnHandTick();
    ForgetTarget();
    // Throws away a request made while idle, which would otherwise fire in the next pull.
    ConsumeThrowRequest();
    _dropped.clear();
}

void PotatoPuller::ScanAim() {
    ScenePhysics* physics = ScenePhysics::Current();
    const Transform* camera = Camera();
    if (!physics || !camera || InFlightCount() >= maxPotatoes) return;
    const Vec3 eye = camera->Position();
    std::vector<RaycastHit> hits =
        physics->Queries().SphereCastAll(eye, castRadius, camera->Forward(), captureRange, AimFilter);
    if (hits.size() > AimHitLimit) hits.resize(AimHitLimit);
    _aimCandidates.clear();
    for (const RaycastHit& hit : hits) {
        const Collider* collider = PhysicsLookup::ColliderOf(hit.collider);
        PotatoInstance* potato = collider ? collider->Owner().GetComponentInParent<PotatoInstance>() : nullptr;
        // A potato with several colliders can be listed more than once here; the second
        // IsAnyPulling test below skips the repeats once it is captured.
        if (IsPullable(potato) && !IsAnyPulling(potato) && std::ranges::find(_dropped, potato) == _dropped.end())
            _aimCandidates.push_back({potato, hit.distance});
    }
    std::ranges::stable_sort(_aimCandidates, {}, &AimCandidate::distance);
    for (const AimCandidate& candidate : _aimCandidates) {
        // Capture raises the count as the loop runs: with a maximum of 5 and 3 in flight, two more
        // are taken, nearest first.
        if (InFlightCount() >= maxPotatoes) break;
        if (!IsAnyPulling(candidate.potato) && HasLineOfSight(eye, *candidate.potato)) Capture(*candidate.potato);
    }
}

bool PotatoPuller::HasLineOfSight(const Vec3& eye, const PotatoInstance& potato) const {
    const Vec3 toward = BodyPosition(potato) - eye;
    const float distance = glm::length(toward);
    ScenePhysics* physics = ScenePhysics::Current();
    // Avoids dividing by a near-zero length; a potato at the eye counts as seen.
    if (distance <= 0.001f || !physics) return true;
    std::vector<RaycastHit> hits = physics->Queries().RaycastAll(eye, toward / distance, distance, AimFilter);
    if (hits.size() > SightHitLimit) hits.resize(SightHitLimit);
    const SceneObject& body = GetPlayer()->Owner();
    return std::ranges::none_of(hits, [&body](const RaycastHit& hit) {
        const Collider* collider = PhysicsLookup::ColliderOf(hit.collider);
        if (!collider) return false;
        const SceneObject& object = collider->Owner();
        // The player's own colliders and other potatoes do not block, so a potato deep in a pile
        // can still be reached.
        return &object != &body && !object.IsChildOf(body) && !object.GetComponentInParent<PotatoInstance>();
    });
}

void PotatoPuller::Capture(PotatoInstance& potato) {
    OnCapturing(potato);
    RigidBody& body = *potato.Body();
    const ::Collider* collider = potato.Collider();
    // The interpolation setting is recorded after OnCapturing but before it is overwritten below,
    // so ReleaseAt can restore it.
    Captured captured{potato, CaptureOffset(), collider ? collider->WorldBounds().Extents() : Vec3(0),
                      body.interpolate};
    body.interpolate = true;
    if (PhysicsBody* live = body.Body()) live->SetInterpolate(true);
    // The hook may still change the entry, as the list takes its copy afterwards.
    OnCaptured(captured);
    _captures.push_back(captured);
}

void PotatoPuller::ReleaseAt(size_t index) {
    if (index >= _captures.size()) return;
    // Copied and erased before the hook runs, so IsAttracting is already false inside OnReleasing.
    // Later entries move down one index.
    Captured captured = _captures[index];
    _captures.erase(_captures.begin() + static_cast<std::ptrdiff_t>(index));
    OnReleasing(captured);
    RigidBody* body = captured.Potato ? captured.Potato->Body() : nullptr;
    if (!body) return;
    body->interpolate = captured.PrevInterpolation;
    if (PhysicsBody* live = body->Body()) live->SetInterpolate(captured.PrevInterpolation);
}

void PotatoPuller::DropAt(size_t index) {
    if (index >= _captures.size()) return;
    // A dropped potato falls through the aim, where the next scan would catch it again at once.
    _dropped.push_back(_captures[index].Potato);
    // Must follow the push above, since it erases the entry being read.
    ReleaseAt(index);
}

void PotatoPuller::ReleaseAll() {
    while (!_captures.empty()) ReleaseAt(_captures.size() - 1);
}

void PotatoPuller::PruneCaptured(const Vec3& target) {
    // Walks backwards because ReleaseAt shifts the entries after the one removed.
    for (size_t i = _captures.size(); i-- > 0;) {
        PotatoInstance* potato = _captures[i].Potato.Get();
        const bool lost = !IsPullable(potato) || LostOwnership(potato);
        // `lost` is true for null, which keeps the dereference from being reached.
        if (lost || glm::distance(BodyPosition(*potato), target) > releaseRadius) ReleaseAt(i);
    }
}

Vec3 PotatoPuller::TrackTargetVelocity(const Vec3& target, float dt) {
    // The first step after ForgetTarget has no earlier point, so velocity restarts at zero instead
    // of jumping from a stale target.
    const Vec3 raw = dt > 0 && _hasPrevTarget ? (target - _prevTarget) / dt : Vec3(0);
    if (targetVelocitySmoothing > 0 && _hasPrevTarget) {
        // The blend depends on elapsed time: with 0.1 s smoothing and a 0.02 s step the factor is
        // about 0.18, so a target going from rest to 10 m/s reads 1.8, then 3.3.
        _targetVelocity += (raw - _targetVelocity) * Math::Clamp01(1 - std::exp(-dt / targetVelocitySmoothing));
    } else {
        _targetVelocity = raw;
    }
    _prevTarget = target;
    _hasPrevTarget = true;
    return _targetVelocity;
}
