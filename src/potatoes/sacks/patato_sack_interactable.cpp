/*
 * Takes one sack from rest to removal along two routes that share `_ripStarted`, so that only one
 * of them tears it. By hand, `RipByHand` starts `Lift`, which freezes the body, turns the sack
 * over, tears it, waits for the tear to end and hands over to `Fade`, which destroys the object. A
 * holder instead uses the carry and dispense methods, and `FinishDispense` starts a delayed
 * despawn once nothing is left. The count lives in `PatatoSack`; `Initialize` sets it and routes
 * spawned potatoes through the pile's activator, and `CanInteract` refuses until then.
 */
#include "potatoes/sacks/patato_sack_interactable.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "frame/loc.h"
#include "potatoes/pile/potato_pile_activator.h"

#include <algorithm>

namespace {
/// The shortest rotation that turns direction `from` onto direction `to` (both of length 1).
Quat FromTo(const Vec3& from, const Vec3& to) {
    const float cosine = glm::dot(from, to);
    // For opposite directions the cross product and `1 + cosine` both vanish, so the general
    // formula would normalize almost nothing. A half turn about a perpendicular axis serves
    // instead: from (0, 1, 0) to (0, -1, 0) the axis is (0, 0, -1). The 0.9 test keeps the helper
    // axis from being nearly parallel to `from`.
    if (cosine < -0.9999f) {
        const Vec3 axis = std::fabs(from.x) < 0.9f ? glm::cross(from, Vec3(1, 0, 0)) : glm::cross(from, Vec3(0, 0, 1));
        return glm::angleAxis(Math::Pi, glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(from, to);
    // Normalizing (1 + cos, cross) gives the half-angle quaternion without trigonometry. From (0,
    // 1, 0) to (1, 0, 0) it is (1, 0, 0, -1) before normalizing: 90 degrees clockwise about z.
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}
}  // namespace

void PatatoSackInteractable::Wake() {
    if (!sack) sack = GetComponent<PatatoSack>();
    if (!body) body = GetComponent<RigidBody>();
    // Read before anything here freezes the body, because `SetRigFrozen` switches interpolation
    // off and later restores this value.
    if (body) _authoredInterpolation = body->interpolate;
    if (visual) {
        _visualRestPos = visual->LocalPosition();
        _visualRestRot = visual->LocalRotation();
    }
}

void PatatoSackInteractable::Enabled() { s_all.push_back(this); }

// The list holds raw pointers, so each sack must leave it here.
void PatatoSackInteractable::Disabled() { std::erase(s_all, this); }

void PatatoSackInteractable::Start() {
    // A sack that code initialized earlier keeps its count and registers nothing here, so its
    // potatoes are not added to the pile a second time.
    if (_initialized || initialPotatoCount <= 0 || !sack) return;
    PotatoPileActivator* activator = World::Current().Find<PotatoPileActivator>();
    if (!activator) return;
    Initialize(initialPotatoCount, activator);
    activator->RegisterDetached(initialPotatoCount);
}

void PatatoSackInteractable::Initialize(int32_t potatoCount, PotatoPileActivator* activator) {
    if (_initialized || !sack || !activator) return;
    _pileActivator = activator;
    sack->SetSpillCount(potatoCount);
    sack->SpawnOverride = [this](const Vec3& position, const Quat& rotation) {
        return SpawnThroughPile(position, rotation);
    };
    _initialized = true;
}

void PatatoSackInteractable::Discard() { World::Current().Destroy(Owner()); }

int32_t PatatoSackInteractable::RemainingPotatoes() const { return sack ? sack->RemainingSpillCount() : 0; }

Vec3 PatatoSackInteractable::MouthPosition() const { return sack ? sack->MouthPosition() : HeadPosition(); }

bool PatatoSackInteractable::IsLoose() const { return !_isCarried && !(sack && sack->IsRipping()); }

std::string PatatoSackInteractable::DefaultDisplayName() const { return Loc::Text(NameKey); }

std::string PatatoSackInteractable::Prompt() const { return Loc::Text(prompt); }

bool PatatoSackInteractable::CanInteract() const {
    // Not once the rip has begun: the lift comes before the tear, and a sack tears only once.
    return _initialized && sack && !_ripStarted && !sack->IsRipping() && !_isCarried && RemainingPotatoes() > 0;
}

bool PatatoSackInteractable::RipByHand(bool aimAtCamera) {
    if (!CanInteract() || !body || !_pileActivator) return false;
    // Set before the routine runs, so a second request during the lift, when the sack is not yet
    // ripping, is refused by `CanInteract`.
    _ripStarted = true;
    sack->AimAtCameraTarget = aimAtCamera;
    StartRoutine(Lift());
    return true;
}

Routine PatatoSackInteractable::Lift() {
    SnapVisual();
    SetRigFrozen(true);
    PhysicsBody* live = body ? body->Body() : nullptr;
    const Pose start = live ? live->GetPose() : Pose{Owner().Position(), Owner().Rotation()};
    // The turn is applied in world space on top of the current rotation and takes the sack's own
    // up axis to world down, whatever way the sack was leaning.
    const Quat to = FromTo(start.rotation * Math::Up, -Math::Up) * start.rotation;
    const Vec3 head = Owner().TransformPoint(headLocal);
    // Solves for the root position that puts the turned head `flipHeight` above where it was. With
    // the root at 0, the head 0.5 up, scale 1 and a height of 0.3, the root goes to 0.5 + 0.3 +
    // 0.5 = 1.3, and the head then hangs at 0.8.
    const Vec3 finish = head + Math::Up * flipHeight - to * (headLocal * Owner().LossyScale());
    for (float elapsed = 0; elapsed < flipDuration; elapsed += Time::FixedDelta) {
        const float s = Math::SmoothStep(elapsed / flipDuration);
        // Looked up anew each step, since the body may go while the routine is suspended.
        if (PhysicsBody* moving = body ? body->Body() : nullptr)
            moving->MoveTo({start.position + (finish - start.position) * s, glm::slerp(start.rotation, to, s)});
        co_await NextPhysicsStep();
    }
    // The loop ends before `s` reaches 1, and a `flipDuration` of 0 skips it altogether, so the
    // exact final pose is set here, on body and object alike, before the tear begins.
    if (PhysicsBody* moving = body ? body->Body() : nullptr) moving->SetPose({finish, to});
    Owner().SetPose(finish, to);
    sack->Rip();
    PlayRipSound(MouthPosition());
    s_onAnyRipped.Raise(*this);
    while (sack && !sack->IsRipped()) co_await NextFrame();
    // Nothing is remembered, because this sack is about to be destroyed and its colliders never
    // come back on.
    SetCollidersEnabled(false, false);
    if (fadeDelay > 0) co_await WaitSeconds(fadeDelay);
    co_await Fade();
}

Routine PatatoSackInteractable::Fade() {
    const Vec3 from = Owner().Position(), scale = Owner().LocalScale();
    // Scale and position are computed from the starting values rather than accumulated: halfway
    // through, the sack has half its scale and has risen half of `fadeRise`. A duration of 0
    // destroys it at once.
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::Delta()) {
        const float a = Math::SmoothStep(elapsed / fadeDuration);
        Owner().SetLocalScale(scale * (1 - a));
        Owner().SetPosition(from + Math::Up * (a * fadeRise));
        co_await NextFrame();
    }
    World::Current().Destroy(Owner());
}

Routine PatatoSackInteractable::DespawnAfter(float seconds) {
    if (seconds > 0) co_await WaitSeconds(seconds);
    World::Current().Destroy(Owner());
}

void PatatoSackInteractable::SetRigFrozen(bool frozen) {
    RigidBody* rig = body.Get();
    if (!rig || rig->IsKinematic() == frozen) return;
    PhysicsBody* live = rig->Body();
    // Motion is cleared while the body is still dynamic, so no old velocity is left over when it
    // is released.
    if (frozen && live) {
        live->SetVelocity({});
        live->SetAngularVelocity({});
    }
    rig->SetKinematic(frozen);
    if (live) live->SetInterpolate(frozen ? false : _authoredInterpolation);
}

void PatatoSackInteractable::SetCollidersEnabled(bool enabled, bool remember) {
    std::vector<Collider*> colliders;
    Owner().GetComponentsInChildren(colliders, true);
    if (remember) {
        // The two lists run in parallel by index; `EndCarry` relies on that to give each collider
        // its own earlier state, so one that was off before the carry stays off after it.
        _carryColliders.assign(colliders.begin(), colliders.end());
        _carryColliderWasEnabled.clear();
        for (const Collider* collider : colliders) _carryColliderWasEnabled.push_back(collider->IsEnabled());
    }
    for (Collider* collider : colliders) collider->SetEnabled(enabled);
}

void PatatoSackInteractable::BeginCarry() {
    // A second call must not get through: it would record the colliders as already disabled, and
    // `EndCarry` would then leave them off.
    if (_isCarried || (sack && sack->IsRipping())) return;
    _isCarried = true;
    SetRigFrozen(true);
    SetCollidersEnabled(false, true);
}

void PatatoSackInteractable::EndCarry(const Vec3& velocity) {
    if (!_isCarried) return;
    _isCarried = false;
    // The body has to be dynamic again before it is given the throw velocity.
    SetRigFrozen(false);
    if (PhysicsBody* live = body ? body->Body() : nullptr) live->SetVelocity(velocity);
    for (size_t i = 0; i < _carryColliders.size(); ++i)
        if (Collider* collider = _carryColliders[i].Get()) collider->SetEnabled(_carryColliderWasEnabled[i]);
    _carryColliders.clear();
    _carryColliderWasEnabled.clear();
}

bool PatatoSackInteractable::BeginDispense() {
    if (!sack || _ripStarted || RemainingPotatoes() <= 0) return false;
    _ripStarted = true;
    // Set before `Rip`, so the tear starts with manual spilling in force; the holder then draws
    // potatoes with `TakeForFeed`.
    sack->ManualSpill = true;
    sack->Rip();
    PlayRipSound(MouthPosition());
    s_onAnyRipped.Raise(*this);
    return true;
}

int32_t PatatoSackInteractable::TakeForFeed(int32_t max) { return sack ? sack->TakeUnspilled(max) : 0; }

void PatatoSackInteractable::FinishDispense(const Vec3& flingVelocity) {
    if (_isCarried) EndCarry(flingVelocity);
    // A sack with potatoes left stays in the world. A negative delay counts as 0, which despawns
    // without waiting.
    if (RemainingPotatoes() <= 0) StartRoutine(DespawnAfter(std::max(0.0f, despawnDelay)));
}

void PatatoSackInteractable::SnapVisual() {
    if (visual) visual->SetLocalPose(_visualRestPos, _visualRestRot);
}

void PatatoSackInteractable::PlayRipSound(const Vec3& point) {
    const AudioClipContainer* sound = ripSound.Get();
    if (!sound || !sound->Clip()) return;
    // The sound rides on a child at the point, so that it goes when the sack does.
    SceneObject& host = World::Current().CreateObject("Tear sound", &Owner());
    host.SetPosition(point);
    AudioSource& source = host.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.group = sound->OutputGroup();
    source.pitch = sound->Pitch();
    source.spatialBlend = 1;
    source.PlayOneShot(sound->Clip(), sound->Volume());
}

RigidBody* PatatoSackInteractable::SpawnThroughPile(const Vec3& position, const Quat& rotation) {
    PotatoPileActivator* activator = _pileActivator.Get();
    PotatoInstance* potato = activator ? activator->SpawnFromDetached(position, rotation, 1, 0) : nullptr;
    return potato ? potato->Body() : nullptr;
}
