/*
 * Moves captured potatoes with spring forces toward a point ahead of the camera and lets them go
 * by throwing or dropping. Frame latches key presses, and the tick hooks consume them later, so a
 * press between two ticks is not lost. The capture hooks switch collision with the player's
 * capsule off and on again. The number of potatoes allowed follows the carrying upgrade through a
 * subscription made in Start and released in Destroyed.
 */
#include "potatoes/hand/potato_attractor.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/scene_physics.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/peeling/session/peel_completion.h"
#include "potatoes/peeling/session/peel_session.h"
#include "potatoes/peeling/vegetable.h"
#include "potatoes/peeling/workstation/workstation.h"

namespace {

Vec3 NormalizedOrZero(const Vec3& v) {
    const float length = glm::length(v);
    // Dividing by a length near zero would give NaN or huge components, so such a vector becomes
    // zero.
    return length < 0.00001f ? Vec3(0) : v / length;
}

}  // namespace

Vec3 PotatoAttractor::TargetPoint() const {
    const Transform* camera = Camera();
    const Vec3 eye = camera ? camera->Position() : Component::Owner().Position();
    return eye + AimDirection() * holdDistance;
}

void PotatoAttractor::Start() {
    // Kept apart so that each later ApplyCarryLimit starts from the authored number and not from
    // an earlier result.
    _authoredMaxPotatoes = maxPotatoes;
    if (UpgradeManager* upgrades = UpgradeManager::FindForScene()) {
        _upgrades = upgrades->Levels().Changed().Subscribe([this] { ApplyCarryLimit(); });
        // The subscription reports later changes only; levels reached before Start are applied by
        // this call.
        ApplyCarryLimit();
    }
}

void PotatoAttractor::ApplyCarryLimit() {
    if (const UpgradeManager* upgrades = UpgradeManager::FindForScene())
        SetMaxPotatoes(upgrades->CarryLimit(_authoredMaxPotatoes));
}

void PotatoAttractor::Frame() {
    Player* owner = GetPlayer();
    // Presses made with an empty hand are not latched, so they cannot act on a potato caught
    // later.
    if (!owner || !owner->input || !IsPulling() || _captures.empty()) return;
    PlayerInputReader& input = owner->Input();
    // A throw empties the hand, so a flag is enough, while drops are counted: two presses before
    // the next tick let two potatoes fall.
    if (input.Pressed(PlayerAction::PeelRotate)) _throwLatched = true;
    if (input.Pressed(PlayerAction::HandDropPeeled)) ++_dropPeeledLatched;
    if (input.Pressed(PlayerAction::HandDropUnpeeled)) ++_dropUnpeeledLatched;
}

void PotatoAttractor::Disabled() {
    _throwLatched = false;
    _dropPeeledLatched = _dropUnpeeledLatched = 0;
    PotatoPuller::Disabled();
}

// The callback captures this object, so the subscription must not outlive it.
void PotatoAttractor::Destroyed() { _upgrades.Reset(); }

Vec3 PotatoAttractor::CaptureOffset() const { return Random::InsideUnitSphere() * clusterRadius; }

void PotatoAttractor::OnCapturing(PotatoInstance& potato) {
    potato.TakeFromRest();
    if (PhysicsBody* live = potato.Body()->Body()) live->WakeUp();
}

void PotatoAttractor::OnCaptured(Captured& captured) {
    SetPlayerCollisionIgnored(*captured.Potato, true);
    // The return skips everything below after the first capture; work needed for each potato
    // belongs above it.
    if (_loggedFirstCapture) return;
    _loggedFirstCapture = true;
    Log::Info("[Android session] Hand captured live potato {0}.", captured.Potato->InstanceId());
}

void PotatoAttractor::OnReleasing(Captured& captured) {
    if (captured.Potato) SetPlayerCollisionIgnored(*captured.Potato, false);
}

void PotatoAttractor::SetPlayerCollisionIgnored(const PotatoInstance& potato, bool ignored) const {
    const Player* owner = GetPlayer();
    const auto* capsule = owner ? owner->GetComponent<CharacterController>() : nullptr;
    ScenePhysics* physics = ScenePhysics::Current();
    if (!capsule || !physics || !potato.Body()) return;
    physics->Physics().SetCollisionIgnored(potato.Body()->Id(), capsule->Collider(), ignored);
}

bool PotatoAttractor::LostOwnership(const PotatoInstance* potato) const {
    // A potato that is gone, held or carried no longer belongs to the hand's cluster.
    return !potato || potato->IsHeld() || potato->IsCarried();
}

// Reads and clears the latch in one step, so one press gives one throw.
bool PotatoAttractor::ConsumeThrowRequest() { return std::exchange(_throwLatched, false); }

bool PotatoAttractor::IsPeeled(const PotatoInstance* potato, float threshold) {
    IPotatoCarveState* carve = potato ? potato->Carve() : nullptr;
    // A potato without carve state counts as unpeeled.
    return carve && carve->IsPeeledClean(threshold);
}

int PotatoAttractor::PickDrop(bool wantPeeled) const {
    int best = -1, bestScore = 0;
    for (int i = InFlightCount() - 1; i >= 0; --i) {
        const PotatoInstance* potato = _captures[static_cast<size_t>(i)].Potato.Get();
        // The 1000 makes the wrong kind lose as long as drop orders stay well below it: with
        // peeled wanted, a peeled potato of order 1 scores 1 and an unpeeled one of order 0 scores
        // 1000.
        const int score = Vegetable::DropOrder(potato) + (IsPeeled(potato, PeeledThreshold()) != wantPeeled ? 1000 : 0);
        // The scan runs from the newest capture, and the strict comparison lets it keep its place
        // on a tie.
        if (best < 0 || score < bestScore) best = i, bestScore = score;
    }
    return best;
}

void PotatoAttractor::OnHandTick() {
    while (_dropPeeledLatched > 0 || _dropUnpeeledLatched > 0) {
        const bool peeled = _dropPeeledLatched > 0;
        // Counted down before the pick, so the loop also ends when nothing is held. Peeled
        // requests are served first.
        --(peeled ? _dropPeeledLatched : _dropUnpeeledLatched);
        const int index = PickDrop(peeled);
        if (index < 0) continue;
        if (PhysicsBody* live = _captures[static_cast<size_t>(index)].Potato->Body()->Body())
            live->SetVelocity(live->Velocity() + Math::Up * -dropNudge);
        DropAt(static_cast<size_t>(index));
    }
}

void PotatoAttractor::Drive(const Vec3& target, const Vec3& targetVelocity, float) {
    for (const Captured& captured : _captures) {
        PhysicsBody* live = captured.Potato->Body()->Body();
        if (!live) continue;
        // A damped spring: with a spring of 50, a potato 0.2 m off its place gets 10 m/s² toward
        // it. Damping works on the velocity relative to the palm, so it does not hold the cluster
        // back when the palm moves steadily.
        Vec3 push = spring * (target + captured.Offset - live->GetPose().position) +
                    damping * (targetVelocity - live->Velocity());
        const float length = glm::length(push);
        // Scaling the whole vector limits its strength but keeps its direction.
        if (length > maxAcceleration) push *= maxAcceleration / length;
        live->AddForce(push, ForceMode::Acceleration);
    }
}

float PotatoAttractor::LobFlightTime(float distance, float speed) {
    // At 6 m/s, 3 m takes 0.5 s, while 1 m would take 0.17 s and is raised to 0.35 s. The floor on
    // speed prevents a division by zero.
    return Math::Clamp(distance / std::max(speed, 0.1f), MinLobSeconds, MaxLobSeconds);
}

Vec3 PotatoAttractor::LobVelocity(const Vec3& from, const Vec3& target, float speed, const Vec3& gravity) {
    const Vec3 delta = target - from;
    const float t = LobFlightTime(glm::length(delta), speed);
    // Solves delta = v·t + ½·g·t² for v. For 3 m on the level in 0.5 s this gives 6 m/s forward
    // and about 2.45 m/s up. When the time was clamped, the launch speed differs from the one
    // asked for.
    return delta / t - 0.5f * gravity * t;
}

Workstation* PotatoAttractor::FindAimedBench() const {
    const Transform* camera = Camera();
    if (!lobIntoTargets || !camera) return nullptr;
    float distance = 0;
    return Workstation::FindAimedRawZone(Ray{camera->Position(), NormalizedOrZero(AimDirection())}, throwAimRange,
                                         distance);
}

bool PotatoAttractor::IsRawForBench(const PotatoInstance& potato) const {
    const PeelSession* session = Session();
    return !PeelCompletion::IsCleanForBench(&potato, session ? session->CompleteThreshold() : peeledFallbackThreshold);
}

void PotatoAttractor::OnThrow() {
    const Vec3 aim = NormalizedOrZero(AimDirection() + Math::Up * throwLoft);
    // Looked up once, so the whole handful goes by the same bench.
    Workstation* bench = FindAimedBench();
    ScenePhysics* physics = ScenePhysics::Current();
    const Vec3 gravity = physics ? physics->Physics().Gravity() : Vec3(0, -9.81f, 0);
    while (!_captures.empty()) {
        // This refers to the potato itself and not to its list entry, so it stays usable after
        // ReleaseAt. The loop relies on that call to shorten the list.
        PotatoInstance& potato = *_captures.back().Potato;
        if (!_loggedFirstThrow) {
            _loggedFirstThrow = true;
            Log::Info("[Android session] Hand threw live potato {0}.", potato.InstanceId());
        }
        const Vec3 direction = NormalizedOrZero(aim + Random::InsideUnitSphere() * throwSpread);
        ReleaseAt(_captures.size() - 1);
        PhysicsBody* live = potato.Body()->Body();
        if (!live) continue;
        // Decided for each potato: clean ones in the same handful fly along the aim even when a
        // bench is targeted.
        const bool lob = bench && IsRawForBench(potato);
        const Vec3 landing = bench ? bench->PourAnchor() + Math::Up * 0.05f : Vec3(0);
        // A lob ignores the random spread, which would spoil the computed landing point.
        live->SetVelocity(lob ? LobVelocity(live->GetPose().position, landing, throwSpeed, gravity)
                              : direction * throwSpeed);
        // The authored spin is in radians, hence the conversion to degrees for this call.
        live->SetAngularVelocity(NormalizedOrZero(Random::InsideUnitSphere()) * throwSpin * Math::RadToDeg);
    }
}
