/*
 * Drives the exchange of potatoes between the store and the live list from `Frame`. Until
 * `_carveReady` is set, a frame does nothing but warm at most one variant, and a failure there
 * keeps the exchange from starting. After that, `ActivateAtFeet` and `ActivateAt` fill
 * `_takeBuffer` from the store for `SpawnTaken`, and `ReturnFarPotatoes` sends potatoes the other
 * way. Every transfer has to keep `_active` and `_count` in step with the store, since the tick
 * ends by comparing them.
 */
#include "potatoes/pile/potato_pile_activator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>
#include <chrono>

void PotatoPileActivator::Wake() {
    if (footRadius >= deactivateRadius) {
        const float raised = footRadius + 0.2f;
        Log::Warning(
            "[Pile] deactivateRadius ({}) is not above footRadius ({}), so potatoes would flicker between "
            "taken and returned; it is raised to {}.",
            deactivateRadius, footRadius, raised);
        deactivateRadius = raised;
    }
    // Stays -1 when no quest has the name, which `PileOpen` reads as closed.
    _questId = -1;
    for (const auto& [name, id] : EnumNames<QuestId>::Values)
        if (name == pileOpenQuest) _questId = static_cast<int>(id);
    if (_questId < 0 && gateReturnsOnQuest)
        Log::Error("[Pile] '{}' names no quest; the pile stays closed to returns.", pileOpenQuest);
}

void PotatoPileActivator::Start() {
    if (!potatoPrefab) return;
    // The template made once, asleep under a holder that never wakes, for the warm-up to read.
    SceneObject& holder = World::Current().CreateInactiveObject("Pile pool", *Owner().OwnerScene(), &Owner());
    if (SceneObject* made = Templates::Instantiate(*potatoPrefab, &holder))
        _prototype = made->GetComponent<PotatoInstance>();
    // Only logged here: `WarmNextVariant` later throws on the missing prototype and sets
    // `_warmFailed`, which is how the loading gate hears of it.
    if (!_prototype) Log::Error("[Pile] The potato template '{}' has no PotatoInstance.", potatoPrefab.Path());
    _warmVariantCount = pileRenderer ? pileRenderer->VariantCount() : 1;
    _nextWarmFrame = Time::FrameCount() + 2;
}

// Without a renderer or a template `Frame` never warms anything, so this answers ready rather than
// hold the gate for good.
bool PotatoPileActivator::IsMobileCarveReady() const { return !pileRenderer || !potatoPrefab || _carveReady; }

// With `maxActive` 120, 118 live potatoes leave room for 2. More live ones than the limit give 0,
// not a negative number.
int32_t PotatoPileActivator::ActivationBudget() const { return std::max(0, maxActive - ActiveCount()); }

PotatoPileStore* PotatoPileActivator::Store() const { return pileRenderer ? &pileRenderer->Store() : nullptr; }

bool PotatoPileActivator::Balances() const {
    const PotatoPileStore* store = Store();
    return ExpectedTotal() < 0 || (store ? store->Count() : 0) + ActiveCount() + DetachedCount() == ExpectedTotal();
}

bool PotatoPileActivator::PileOpen() const {
    if (!gateReturnsOnQuest) return true;
    const QuestManager* quests = QuestManager::Instance();
    // Without a quest manager the pile counts as open, even when no quest was found by name.
    if (!quests) return true;
    return _questId >= 0 && quests->IsCompleted(static_cast<QuestId>(_questId));
}

void PotatoPileActivator::WarmNextVariant() {
    const int32_t v = _nextWarmVariant;
    const auto started = std::chrono::steady_clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    // Declared outside the try so that the catch can still name the mesh.
    std::string meshName = "?";
    try {
        if (!_prototype) throw std::runtime_error("the potato template has no PotatoInstance");
        const MeshRenderer* look = _prototype->GetComponent<MeshRenderer>();
        AssetRef<Mesh> mesh = look ? look->mesh : AssetRef<Mesh>();
        std::shared_ptr<Material> material = look && !look->materials.empty() ? look->materials[0].Shared() : nullptr;
        // Variant 0 keeps the template's own mesh and material. The others take theirs from the
        // renderer's entry, and one without an instance material falls back on the template's.
        if (v > 0 && pileRenderer) {
            if (const PileVariant* entry = pileRenderer->VariantEntry(v)) {
                mesh = entry->instanceMesh ? entry->instanceMesh : entry->mesh;
                if (entry->instanceMaterial) material = entry->instanceMaterial.Shared();
            }
        }
        meshName = mesh ? mesh.Path() : "none";
        if (!mesh || !material)
            throw std::runtime_error(fmt::format("Pile variant {} is missing its carve mesh or material.", v));
        PotatoInstance::PrewarmCarve(*_prototype, mesh, material);
        // The index moves on only after the warm-up succeeded. With three variants it goes 1, 2,
        // 3, and the third call sets ready.
        _carveReady = ++_nextWarmVariant == _warmVariantCount;
        if (_carveReady) _footScanNeeded = true;
        Log::Info("[PilePrewarm] variant={}/{} mesh={} frame={} elapsedMs={:.2f} ready={}", v, _warmVariantCount - 1,
                  meshName, Time::FrameCount(), elapsedMs(), Log::Bool(_carveReady));
    } catch (const std::exception& failure) {
        _warmFailed = true;
        Log::Error("[PilePrewarm] variant={} mesh={} frame={} elapsedMs={:.2f} failed: {}", v, meshName,
                   Time::FrameCount(), elapsedMs(), failure.what());
    }
}

void PotatoPileActivator::Frame() {
    if (!pileRenderer || !potatoPrefab) return;
    if (!_carveReady) {
        // A failure is final: nothing here clears `_warmFailed`, so the same variant is not tried
        // again each frame.
        if (!_warmFailed && Time::FrameCount() >= _nextWarmFrame) WarmNextVariant();
        return;
    }
    const Vec3 feet = Target().Position();
    ActivateAtFeet(feet);
    UpdatePhysicsStates(feet);
    if (Time::Now() < _nextTick) return;
    // Counted from now and not from the missed time, so a long frame is not followed by a burst of
    // ticks.
    _nextTick = Time::Now() + updateInterval;
    // The returns come before the wider ring, so the places they free in the budget can be used in
    // the same tick.
    ReturnFarPotatoes(feet);
    PruneDetachedLive();
    ActivateAt(feet, activateRadius, ActivationBudget());
    CheckConservation();
}

void PotatoPileActivator::ActivateAtFeet(const Vec3& feet) {
    const int32_t n = std::min(ActivationBudget(), footMaxPerFrame);
    if (n <= 0) return;
    const Vec3 moved = feet - _lastFootScan;
    // Standing still costs no search of the store. `_lastFootScan` starts at infinity, so the
    // first distance always passes.
    if (!_footScanNeeded && glm::dot(moved, moved) < FootRescanDistance * FootRescanDistance) return;
    _takeBuffer.clear();
    const int taken = Store()->TakeNearest(feet, footRadius, n, _takeBuffer, false);
    SpawnTaken();
    _lastFootScan = feet;
    // A full take may have left more behind, so the next frame looks again without waiting for the
    // feet to move: 16 taken of 16 allowed asks for another scan, 9 of 16 does not.
    _footScanNeeded = taken == n;
}

void PotatoPileActivator::ActivateAt(const Vec3& center, float radius, int32_t maxCount) {
    if (!_carveReady || !Store() || !potatoPrefab || !(radius > 0)) return;
    // The budget is applied again here because callers may ask for any number.
    const int32_t n = std::min(maxCount, ActivationBudget());
    if (n <= 0) return;
    _takeBuffer.clear();
    Store()->TakeNearest(center, radius, n, _takeBuffer, false);
    SpawnTaken();
}

// Only turns kinematic potatoes dynamic; nothing here turns them back when the player walks off.
void PotatoPileActivator::UpdatePhysicsStates(const Vec3& center) {
    const float reach = physicsRadius * physicsRadius;
    for (const Ref<PotatoInstance>& ref : _active) {
        PotatoInstance* potato = ref.Get();
        if (!potato || potato->IsHeld() || potato->IsCarried() || potato->IsParked()) continue;
        RigidBody* body = potato->Body();
        PhysicsBody* live = body ? body->Body() : nullptr;
        if (!live || !body->IsKinematic()) continue;
        const Vec3 offset = live->GetPose().position - center;
        if (glm::dot(offset, offset) > reach) continue;
        body->SetKinematic(false);
        // Cleared so that the potato starts from rest and does not carry over motion from its
        // kinematic time.
        live->SetVelocity({});
        live->SetAngularVelocity({});
    }
}

bool PotatoPileActivator::StaysLive(const PotatoInstance& potato, const Vec3& center) const {
    if (potato.IsHeld() || potato.IsCarried() || potato.IsParked() || potato.worldPeelOnly) return true;
    // The record built in `ReturnFarPotatoes` has no place for cuts, so a cut potato sent back
    // would lose them.
    if (const IPotatoCarveState* carve = potato.Carve(); carve && carve->HasBeenCut()) return true;
    const RigidBody* body = potato.Body();
    const PhysicsBody* live = body ? body->Body() : nullptr;
    // Staying live without a body is what lets `ReturnFarPotatoes` use the body of any other
    // potato without checking it.
    if (!live) return true;
    const Vec3 offset = live->GetPose().position - center;
    if (glm::dot(offset, offset) <= deactivateRadius * deactivateRadius) return true;
    if (body->IsKinematic() || live->IsAsleep()) return false;
    // A potato that only creeps counts as at rest: on the mound's slopes the solver may keep one awake
    // for a long time, and every such potato would hold a place of the budget that the feet need.
    const Vec3 velocity = live->Velocity();
    return glm::dot(velocity, velocity) >= potato.sleepThreshold * potato.sleepThreshold;
}

void PotatoPileActivator::ReturnFarPotatoes(const Vec3& center) {
    const bool open = PileOpen();
    // Walks backwards, so erasing an entry shifts only those already visited.
    for (size_t i = _active.size(); i-- > 0;) {
        PotatoInstance* potato = _active[i].Get();
        if (!potato) {
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
            _count.RecordLost();
            continue;
        }
        // A closed pile stops the returns but not the clearing of vanished potatoes above.
        if (!open || StaysLive(*potato, center)) continue;
        const RigidBody& body = *potato->Body();
        const Pose pose = body.Body()->GetPose();
        PileInstance back;
        back.position = pose.position;
        // A potato that is still kinematic goes back to the exact spot it was taken from, so trips
        // in and out of the store do not shift it.
        if (const auto spot = _origins.find(potato->InstanceId()); spot != _origins.end() && body.IsKinematic())
            back.position = Vec3(spot->second.pose);
        back.rotation = pose.rotation;
        back.scale = potato->BaseScale();
        // One signed number carries both states: frost is positive, char negative, and frost wins
        // if both are set. No frost and a char of 0.4 give -0.4.
        back.frost = potato->Frost() > 0 ? potato->Frost() : -potato->Char();
        back.variant = potato->Variant();
        Store()->Return(back);
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
        _origins.erase(potato->InstanceId());
        Pool(*potato);
    }
}

void PotatoPileActivator::PruneDetachedLive() {
    // A potato restored outside the live list that vanished without a word leaves the count as a loss.
    std::erase_if(_detachedLive, [this](const Ref<PotatoInstance>& potato) {
        if (potato) return false;
        _count.RecordDetachedLost();
        return true;
    });
}

void PotatoPileActivator::CheckConservation() { _count.Check(Store()->Count(), ActiveCount()); }

void PotatoPileActivator::PrepareForLoad() {
    // Pooled before the lists are cleared, as the lists are how the potatoes are found.
    for (const Ref<PotatoInstance>& potato : _active)
        if (potato) Pool(*potato);
    for (const Ref<PotatoInstance>& potato : _detachedLive)
        if (potato) Pool(*potato);
    _active.clear();
    _origins.clear();
    _detachedLive.clear();
    _takeBuffer.clear();
    _count.PrepareForLoad();
    _nextTick = 0;
    // The store's contents are about to change while the feet may stay where they are, so the
    // distance test alone would miss it.
    _footScanNeeded = true;
}

// Call this after the store and the live list have been refilled, since it reads both counts. A
// total of 500 with 450 stored and 10 live leaves 40 detached.
void PotatoPileActivator::RestoreConservation(int32_t expectedTotal) {
    const PotatoPileStore* store = Store();
    _count.Restore(expectedTotal, store ? store->Count() : 0, ActiveCount());
}
