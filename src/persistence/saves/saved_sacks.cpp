#include "persistence/saves/saved_sacks.h"

#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"
#include "engine/scene/template.h"
#include "persistence/saves/save_limits.h"
#include "persistence/saves/shift_parts.h"
#include "potatoes/sacks/patato_sack_interactable.h"

namespace SavedSacks {

namespace {

/// Whether something lies under the sack's middle within the sack's own reach, standing or tipped over:
/// the floor, the pile, another sack. One saved in the air has nothing there.
bool Supported(const PatatoSackInteractable& sack) {
    ScenePhysics* physics = ScenePhysics::Current();
    if (!physics) return false;
    const float reach = glm::length(sack.centerLocal) + 0.1f;
    return physics->Queries().Raycast(sack.PhysicalCenter(), -Math::Up, reach).has_value();
}

}  // namespace

Status Capture(const Scene* scene, std::vector<SackRecord>& into, int64_t& total) {
    for (PatatoSackInteractable* sack : PatatoSackInteractable::All()) {
        if (!sack || !InShift(*sack, scene)) continue;
        const int32_t remaining = sack->RemainingPotatoes();
        if (sack->IsCarried() || (sack->RipStarted() && remaining > 0)) return Failure{InMotion};
        if (remaining <= 0) continue;
        into.push_back({sack->PhysicalCenter(), sack->Owner().Rotation(), remaining, -1});
        total += remaining;
    }
    return {};
}

void DiscardAll(const Scene* scene) {
    const std::vector<PatatoSackInteractable*> sacks = PatatoSackInteractable::All();
    for (PatatoSackInteractable* sack : sacks) {
        if (!sack || sack->Owner().OwnerScene() != scene) continue;
        sack->Owner().SetActive(false);
        sack->Discard();
    }
}

Status Restore(const std::vector<SackRecord>& sacks, const Template& sackTemplate, PotatoPileActivator& activator) {
    for (const SackRecord& record : sacks) {
        SceneObject* object =
            Templates::Instantiate(sackTemplate, record.position, SaveLimits::RotationOrNone(record.rotation));
        PatatoSackInteractable* sack = object ? object->GetComponent<PatatoSackInteractable>() : nullptr;
        if (!sack) return Failure{"Could not restore sack contents."};
        object->SetPosition(object->Position() + record.position - sack->PhysicalCenter());
        // The record holds no motion, so a sack that lay on something comes back at rest, asleep as it lay.
        // Awake, its first contacts would be worked out afresh: a sack sunk a little into a wall, as a
        // resting one may lie, would be pushed out, into the room or through the wall. One saved while it
        // fell stays awake and falls on.
        if (sack->body && Supported(*sack)) sack->body->Sleep();
        sack->Initialize(record.potatoCount, &activator);
        if (sack->RemainingPotatoes() != record.potatoCount) return Failure{"Could not restore sack contents."};
    }
    return {};
}

}  // namespace SavedSacks
