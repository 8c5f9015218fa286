// Turns stored pile potatoes into live potatoes around the player and back. Every frame it takes the
// nearest ones at the player's feet out of the store and puts them, kinematic, on their exact spots; those
// near the player become dynamic bodies; four times a second it sends far potatoes at rest back to the
// store, wakes a wider ring and checks that no potato was made or lost unnoticed. It pools the potato
// objects, keeps at most `maxActive` of them live, and warms the carving of every variant before any of
// this starts, which the loading gate waits for.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "frame/shift_readiness.h"
#include "potatoes/peeling/potato_instance.h"
#include "potatoes/pile/pile_conservation.h"
#include "potatoes/pile/potato_pile_renderer.h"

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

class PotatoPileActivator : public Component, public ICarveWarmUp {
public:
    Ref<PotatoPileRenderer> pileRenderer;
    AssetRef<Template> potatoPrefab;  ///< Its root carries the `PotatoInstance` the pile spawns copies of.
    Ref<Transform> player;            ///< The followed point; empty: this object.
    float activateRadius = 2.5f;      ///< Metres of the ring woken four times a second.
    float deactivateRadius = 3.5f;    ///< Metres beyond which a potato at rest goes back to the pile.
    bool gateReturnsOnQuest = true;   ///< Nothing goes back to the pile before `pileOpenQuest` is done.
    std::string pileOpenQuest = "WarmUp";
    float footRadius = 0.9f;  ///< Metres around the feet taken every frame.
    int32_t footMaxPerFrame = 16;
    float physicsRadius = 1.5f;  ///< Metres within which a live potato becomes a dynamic body.
    int32_t maxActive = 120;
    float updateInterval = 0.25f;  ///< Seconds between the ring, the returns and the count.
    AUTHORED(PotatoPileActivator, pileRenderer, potatoPrefab, player, activateRadius, deactivateRadius,
             gateReturnsOnQuest, pileOpenQuest, footRadius, footMaxPerFrame, physicsRadius, maxActive, updateInterval)

    static constexpr float FootRescanDistance = 0.1f;

    // The count.
    int32_t ActivationBudget() const;
    int32_t ActiveCount() const { return static_cast<int32_t>(_active.size()); }
    const std::vector<Ref<PotatoInstance>>& Active() const { return _active; }
    bool IsActive(const PotatoInstance& potato) const;
    /// Stored + live + detached; -1 until the first check.
    int32_t ExpectedTotal() const { return _count.ExpectedTotal(); }
    int32_t DetachedCount() const { return _count.Detached(); }
    int32_t LostCount() const { return _count.Lost(); }
    /// Whether stored, live and detached add up to the expected total (once a baseline is taken).
    bool Balances() const;
    bool PileOpen() const;
    PotatoPileRenderer* PileRenderer() const { return pileRenderer.Get(); }
    Transform& Target() const { return player ? *player : Owner(); }

    // The carve warm-up, as the loading gate reads it.
    bool IsMobileCarveReady() const override;
    bool MobileCarveFailed() const override { return _warmFailed; }
    int32_t MobileCarveProgress() const override { return _nextWarmVariant; }
    int32_t MobileCarveTotal() const override { return _warmVariantCount; }

    /// One live potato from the pool (or a new one): at the pose, of the variant, kinematic or not, and in
    /// the live list when `registerActive`. Null when the template cannot be made. A failure after the
    /// object was made destroys it and passes on.
    PotatoInstance* SpawnLoaded(const Vec3& position, const Quat& rotation, float scale, bool kinematic,
                                bool registerActive, int32_t variant);
    /// A dynamic live potato out of the detached stock (a sack's mouth); null, taking nothing, before the
    /// warm-up is done, without detached stock or without budget.
    PotatoInstance* SpawnFromDetached(const Vec3& position, const Quat& rotation, float scale, int32_t variant);
    /// Potatoes that enter the count from outside it, such as a hand-placed sack's contents.
    void RegisterDetached(int32_t count) { _count.RegisterDetached(count); }
    /// A holder swallows a live potato: it leaves the live list for the detached stock and is pooled.
    /// A potato restored outside the live list is already detached and is only pooled. False for others.
    bool ConsumeActive(PotatoInstance* potato);
    /// A potato that is sold leaves the count at once: from the live list, or from the detached stock when
    /// it was restored outside the list. A potato the count never held changes nothing.
    void NoteSold(PotatoInstance& potato);
    /// A live potato that vanished, noted at once instead of at the next tick.
    void NoteLost(PotatoInstance* potato);
    void RecordLost() { _count.RecordLost(); }
    /// A detached potato back into the store; false when there is no store, the pile is not open or
    /// nothing is detached.
    bool ReturnDetachedToPile(const Vec3& position, const Quat& rotation, float scale, int32_t variant);
    /// A live potato that left the pile's area goes back into the store at `position`.
    void ReturnEscapedToPile(PotatoInstance* potato, const Vec3& position);
    void ActivateAt(const Vec3& center, float radius, int32_t maxCount);
    void ActivateNearInstances(const Vec3& center) { ActivateAt(center, activateRadius, ActivationBudget()); }
    /// Gives a live potato a variant's mesh and material; an unknown variant is variant 0.
    void ApplyVariant(PotatoInstance& potato, int32_t variant) const;

    // A shift restore: see the save's order of steps.
    /// Every live potato pooled and the lists emptied; the count is left for `RestoreConservation`.
    void PrepareForLoad();
    /// The saved total, with whatever is neither stored nor live counted as detached.
    void RestoreConservation(int32_t expectedTotal);

private:
    struct PileSpot {
        Vec4 pose{};  ///< The spot in the pile (xyz) and the potato's scale (w).
    };

    void Wake() override;
    void Start() override;
    void Frame() override;

    void WarmNextVariant();
    void ActivateAtFeet(const Vec3& feet);
    void SpawnTaken();
    void UpdatePhysicsStates(const Vec3& center);
    void ReturnFarPotatoes(const Vec3& center);
    void PruneDetachedLive();
    void CheckConservation();
    bool StaysLive(const PotatoInstance& potato, const Vec3& center) const;
    void Pool(PotatoInstance& potato);
    PotatoInstance* TakeFromPool(const Vec3& position, const Quat& rotation);
    bool RemoveFromLive(const PotatoInstance& potato);
    PotatoPileStore* Store() const;

    std::vector<Ref<PotatoInstance>> _active;
    std::unordered_map<uint64_t, PileSpot> _origins;  ///< By the potato's instance id.
    std::vector<Ref<PotatoInstance>> _pool;
    /// Potatoes restored outside the live list: counted as detached while they exist.
    std::vector<Ref<PotatoInstance>> _detachedLive;
    std::vector<PileInstance> _takeBuffer;
    Ref<PotatoInstance> _prototype;  ///< The template, made once and kept asleep, for the warm-up.
    PileConservation _count;
    Vec3 _lastFootScan{std::numeric_limits<float>::infinity(), 0, 0};
    double _nextTick = 0;
    int64_t _nextWarmFrame = 0;
    int32_t _nextWarmVariant = 0, _warmVariantCount = 0;
    int _questId = -1;  ///< The quest that opens the pile; -1: none named.
    bool _footScanNeeded = true, _spawnFailureLogged = false;
    bool _carveReady = false, _warmFailed = false;
};
