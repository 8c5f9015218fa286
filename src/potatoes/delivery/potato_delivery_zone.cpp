/*
 * Sells the potatoes that enter a trigger or pushes them back. Wake subscribes Entered to the
 * collider; Entered passes over those in the hand or already sold, and WouldAccept decides between
 * Accept and Reject. The committed flag on the potato keeps it from being sold twice. Sounds play
 * on objects of their own, which a routine removes later.
 */
#include "potatoes/delivery/potato_delivery_zone.h"

#include "carving/potato_carve_state.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "frame/game_session.h"
#include "potatoes/delivery/potato_sale.h"
#include "potatoes/economy/economy_manager.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/peeling/vegetable.h"
#include "potatoes/pile/potato_pile_activator.h"

#include <algorithm>

namespace {
/// Keeps a sound's object until its clip has played out.
Routine RemoveAfter(Ref<SceneObject> object, double seconds) {
    co_await WaitSeconds(seconds);
    // The object may have gone during the wait.
    if (object) World::Current().Destroy(*object);
}
}  // namespace

float PotatoDeliveryZone::AcceptThreshold() const { return std::max(0.5f, fallbackThreshold - acceptSlack); }

bool PotatoDeliveryZone::WouldAccept(const PotatoInstance* potato) const {
    // The basin's summary and the water channel ask this too, so a changed rule also alters the
    // board and which potatoes flow.
    if (!potato || potato->DeliveryCommitted() || potato->worldPeelOnly || potato->GetComponent<Vegetable>())
        return false;
    IPotatoCarveState* carve = potato->Carve();
    return carve && carve->HasBeenCut() && carve->IsPeeledClean(AcceptThreshold());
}

int64_t PotatoDeliveryZone::PayoutFor(const PotatoInstance& potato) const {
    const PotatoSale sale = SaleOf(potato);
    // Takes the sale and the income multiplier from the same sources as the basin's summary.
    return SalePayout(priceConfig.Get(), baseIncome, sale.condition, sale.comboBonus,
                      GameDifficulty::IncomeMultiplier());
}

void PotatoDeliveryZone::Wake() {
    if (Collider* trigger = GetComponent<Collider>())
        _triggers.Add(trigger->TriggerEntered.Subscribe([this](Collider& other) { Entered(other); }));
}

void PotatoDeliveryZone::Entered(Collider& other) {
    // The collider that enters may sit on a child of the potato.
    PotatoInstance* potato = other.Owner().GetComponentInParent<PotatoInstance>();
    if (!potato || potato->IsHeld() || potato->IsCarried() || potato->DeliveryCommitted()) return;
    if (WouldAccept(potato))
        Accept(*potato);
    else
        Reject(*potato);
}

void PotatoDeliveryZone::Accept(PotatoInstance& potato) {
    // Amount and position are read before the sale changes anything; the effect and the sound use
    // the position after the potato is given up for destruction.
    const int64_t amount = PayoutFor(potato);
    const Vec3 position = potato.Owner().Position();
    EconomyManager* account = EconomyManager::Instance();
    // Without an account nothing is sold and the potato stays as it was.
    if (!account || !WouldAccept(&potato)) return;
    // Set before the calls below, so that WouldAccept already refuses the potato if any of them
    // leads back here.
    potato.SetDeliveryCommitted(true);
    // The sold potato leaves the pile's count at once, so that the count still balances.
    if (PotatoPileActivator* pile = World::Current().Find<PotatoPileActivator>()) pile->NoteSold(potato);
    World::Current().Destroy(potato.Owner());
    account->AddIncome(amount, position);
    if (PotatoTracker* tracker = PotatoTracker::Instance()) tracker->HandleDelivered(TrackedPotatoOf(potato), amount);
    if (ParticleSystem* effect = acceptVfx.Get()) {
        effect->Owner().SetPosition(position);
        effect->Play();
    }
    PlayAcceptSound(position);
    // Raised last, when the income has been added and the sale tracked.
    _delivered.Raise(potato, amount);
}

void PotatoDeliveryZone::Reject(PotatoInstance& potato) {
    const Vec3 position = potato.Owner().Position();
    if (rejectSound) PlayAt(*rejectSound, position, rejectSound->Pitch());
    RigidBody* body = potato.Body();
    if (rejectPushSpeed <= 0 || !body || body->IsKinematic() || !body->Body()) return;
    Vec3 direction = -Owner().Forward();
    // Vectors of 0.01 or shorter count as zero, which also keeps normalize from dividing by
    // nothing.
    if (glm::dot(rejectDirection, rejectDirection) > 1e-4f) direction = glm::normalize(rejectDirection);
    // Replaces the potato's velocity rather than adding to it. A level direction at speed 2 gives
    // 2 along it and 0.6 upwards.
    body->Body()->SetVelocity((direction + Vec3(0, 0.3f, 0)) * rejectPushSpeed);
}

void PotatoDeliveryZone::PlayAcceptSound(const Vec3& position) {
    if (acceptSounds.empty() || Time::Now() < _nextSoundTime) return;
    // Used as an index, so the upper bound must be exclusive.
    const int pick = Random::RangeInt(0, static_cast<int>(acceptSounds.size()));
    const AudioClipContainer* container = acceptSounds[static_cast<size_t>(pick)].Get();
    if (!container || !container->Clip()) return;
    // Starts only once a clip is found, so an empty pick does not silence the next sale.
    _nextSoundTime = Time::Now() + soundCooldown;
    PlayAt(*container, position, container->Pitch());
}

void PotatoDeliveryZone::PlayAt(const AudioClipContainer& container, const Vec3& position, float pitch) {
    if (!container.Clip()) return;
    // An object of its own, since the sold potato is destroyed and could not carry the sound to
    // its end.
    SceneObject& host = World::Current().CreateObject("Delivery sound");
    host.SetPosition(position);
    AudioSource& source = host.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = container.audioClip;
    source.volume = container.Volume();
    source.pitch = pitch;
    source.spatialBlend = 1;
    source.rolloff = Rolloff::Linear;
    source.minDistance = soundMinDistance;
    source.maxDistance = soundMaxDistance;
    source.group = container.OutputGroup();
    source.Play();
    // Pitch shortens the playing time: a clip of 2 s at pitch 2 is removed after 1 s. The floor
    // avoids a division by zero.
    StartRoutine(RemoveAfter(&host, container.Clip()->Length() / std::max(pitch, 0.01f)));
}
