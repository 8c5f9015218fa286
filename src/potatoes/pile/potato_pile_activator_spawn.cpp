// The activator's live potatoes: spawning from the pool, and every road by which a potato leaves the
// live list (consumed, sold, lost, returned).
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "potatoes/pile/potato_pile_activator.h"

#include <algorithm>

namespace {
bool Contains(const std::vector<Ref<PotatoInstance>>& list, const PotatoInstance& potato) {
    return std::ranges::any_of(list, [&](const Ref<PotatoInstance>& entry) { return entry.Get() == &potato; });
}

bool Erase(std::vector<Ref<PotatoInstance>>& list, const PotatoInstance& potato) {
    return std::erase_if(list, [&](const Ref<PotatoInstance>& entry) { return entry.Get() == &potato; }) > 0;
}
}  // namespace

bool PotatoPileActivator::IsActive(const PotatoInstance& potato) const { return Contains(_active, potato); }

// Drops the origin along with the place in the list, so `_origins` keeps no entry for a potato
// that has left. A second call for the same potato returns false, which keeps its departure from
// being counted twice.
bool PotatoPileActivator::RemoveFromLive(const PotatoInstance& potato) {
    if (!Erase(_active, potato)) return false;
    _origins.erase(potato.InstanceId());
    return true;
}

// The caller must have taken the potato off its list first, as ConsumeActive and
// ReturnEscapedToPile do; otherwise a later spawn could hand out a potato that is still listed.
void PotatoPileActivator::Pool(PotatoInstance& potato) {
    potato.Owner().SetActive(false);
    potato.ResetRuntimeState();
    _pool.emplace_back(potato);
}

// Entries whose reference has gone empty are dropped on the way. The pose reaches only a newly
// instantiated potato; a pooled one is still inactive and in its old pose until SpawnLoaded sets
// both.
PotatoInstance* PotatoPileActivator::TakeFromPool(const Vec3& position, const Quat& rotation) {
    while (!_pool.empty()) {
        const Ref<PotatoInstance> pooled = _pool.back();
        _pool.pop_back();
        if (pooled) return pooled.Get();
    }
    SceneObject* made = potatoPrefab ? Templates::Instantiate(*potatoPrefab, position, rotation) : nullptr;
    if (!made) return nullptr;
    if (auto* potato = made->GetComponent<PotatoInstance>()) return potato;
    World::Current().Destroy(*made);
    Log::Error("[Pile] The potato template '{}' has no PotatoInstance.", potatoPrefab.Path());
    return nullptr;
}

// Returns null when no potato can be had and throws when one was had but could not be set up.
// Joining a list is the last step, so a failure leaves both lists as they were, and the half-made
// object is destroyed rather than pooled.
PotatoInstance* PotatoPileActivator::SpawnLoaded(const Vec3& position, const Quat& rotation, float scale,
                                                 bool kinematic, bool registerActive, int32_t variant) {
    PotatoInstance* potato = TakeFromPool(position, rotation);
    if (!potato) return nullptr;
    const Ref<SceneObject> object(potato->Owner());
    try {
        potato->ResetRuntimeState();
        ApplyVariant(*potato, variant);
        potato->Owner().SetPose(position, rotation);
        potato->Owner().SetActive(true);
        RigidBody* body = potato->Body();
        if (!body) throw std::runtime_error("the potato template has no RigidBody");
        body->SetKinematic(kinematic);
        potato->SetTrueScale(scale);
        if (PhysicsBody* live = body->Body()) {
            live->SetPose({position, rotation});
            if (!kinematic) {
                live->SetVelocity({});
                live->SetAngularVelocity({});
            }
        }
        (registerActive ? _active : _detachedLive).emplace_back(potato);
        return potato;
    } catch (...) {
        if (object) World::Current().Destroy(*object);
        throw;
    }
}

void PotatoPileActivator::SpawnTaken() {
    if (!_carveReady) {
        for (const PileInstance& instance : _takeBuffer) Store()->RollbackTake(instance);
        _takeBuffer.clear();
        return;
    }
    // Declared outside the try so that the handler knows how far the loop came: with five entries
    // and a failed spawn at i = 2, entries 0 and 1 stay live and 2, 3 and 4 go back.
    size_t i = 0;
    try {
        for (; i < _takeBuffer.size(); ++i) {
            const PileInstance& taken = _takeBuffer[i];
            PotatoInstance* potato =
                SpawnLoaded(taken.position, taken.rotation, taken.scale, true, true, taken.variant);
            // A null is turned into an exception so that both kinds of spawn failure share one
            // rollback.
            if (!potato) throw std::runtime_error("the potato template could not be made");
            potato->ApplyPileTint(taken.frost);
            if (const PotatoPileRenderer* heap = pileRenderer.Get())
                potato->ShowResting(heap->VariantMesh(potato->Variant()));
            _origins[potato->InstanceId()] = {Vec4(taken.position, taken.scale)};
        }
        _spawnFailureLogged = false;
    } catch (const std::exception& failure) {
        // Nothing stored is lost: what did not appear goes back to the pile as it was.
        for (size_t rest = i; rest < _takeBuffer.size(); ++rest) Store()->RollbackTake(_takeBuffer[rest]);
        // One message for a run of failures: the flag is cleared above when a batch gets through
        // whole.
        if (!_spawnFailureLogged) Log::Error("[Pile] A pile potato could not be spawned: {}", failure.what());
        _spawnFailureLogged = true;
    }
    _takeBuffer.clear();
}

PotatoInstance* PotatoPileActivator::SpawnFromDetached(const Vec3& position, const Quat& rotation, float scale,
                                                       int32_t variant) {
    if (!_carveReady || DetachedCount() <= 0 || ActivationBudget() <= 0) return nullptr;
    PotatoInstance* potato = SpawnLoaded(position, rotation, scale, false, true, variant);
    // Counted after the spawn, so a null or an exception leaves the detached count unchanged.
    if (potato) _count.AddDetached(-1);
    return potato;
}

// A potato from the live list adds one to the detached count, one from `_detachedLive` leaves it
// alone, and both are pooled. A null or unlisted potato gives false with nothing changed.
bool PotatoPileActivator::ConsumeActive(PotatoInstance* potato) {
    if (!potato) return false;
    if (RemoveFromLive(*potato)) {
        _count.AddDetached(1);
    } else if (!Erase(_detachedLive, *potato)) {
        return false;
    }
    Pool(*potato);
    return true;
}

// Takes the potato off its list without pooling or destroying it. The list that held it decides
// which kind of loss is recorded.
void PotatoPileActivator::NoteSold(PotatoInstance& potato) {
    if (RemoveFromLive(potato)) {
        _count.RecordLost();
    } else if (Erase(_detachedLive, potato)) {
        _count.RecordDetachedLost();
    }
}

void PotatoPileActivator::NoteLost(PotatoInstance* potato) {
    if (potato && RemoveFromLive(*potato)) _count.RecordLost();
}

// There is no potato object here, only a count, so the caller supplies the pose and variant, and
// the frost stays at PileInstance's default. The count goes down once the store has accepted the
// record.
bool PotatoPileActivator::ReturnDetachedToPile(const Vec3& position, const Quat& rotation, float scale,
                                               int32_t variant) {
    if (!Store() || !PileOpen() || DetachedCount() <= 0) return false;
    PileInstance back;
    back.position = position;
    back.rotation = rotation;
    back.scale = scale;
    back.variant = variant;
    if (!Store()->Return(back)) return false;
    _count.AddDetached(-1);
    _footScanNeeded = true;
    return true;
}

void PotatoPileActivator::ReturnEscapedToPile(PotatoInstance* potato, const Vec3& position) {
    if (!potato || !Store() || !PileOpen() || !IsActive(*potato)) return;
    PileInstance back;
    back.position = position;
    back.rotation = potato->Owner().Rotation();
    back.scale = potato->BaseScale();
    back.frost = potato->PileTint();
    back.variant = potato->Variant();
    // The store comes first: if it refuses, the potato stays live. `back` has to be filled before
    // Pool, which resets the potato's runtime state.
    if (!Store()->Return(back)) return;
    RemoveFromLive(*potato);
    Pool(*potato);
    _footScanNeeded = true;
}

void PotatoPileActivator::ApplyVariant(PotatoInstance& potato, int32_t variant) const {
    const PotatoPileRenderer* renderer = pileRenderer.Get();
    // With three variants, 5 turns into 0. VariantEntry gives null for 0, so the potato then
    // receives an empty mesh and material.
    if (!renderer || variant < 0 || variant >= renderer->VariantCount()) variant = 0;
    AssetRef<Mesh> mesh;
    std::shared_ptr<Material> material;
    if (const PileVariant* entry = renderer ? renderer->VariantEntry(variant) : nullptr) {
        mesh = entry->instanceMesh ? entry->instanceMesh : entry->mesh;
        material = entry->instanceMaterial.Shared();
    }
    potato.ApplyVariant(variant, mesh, material);
}
