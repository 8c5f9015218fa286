// The shift's walk through the quest chain: one active page at a time, measured from the shift's
// counters and a few event counters of its own, completed, paid and replaced by the next open page.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "potatoes/economy/potato_tracker.h"
#include "potatoes/economy/upgrade_manager.h"
#include "potatoes/handling/data_only/sack_machines.h"
#include "potatoes/peeling/session/peel_session.h"
#include "progression/quests/quest_definition.h"
#include "progression/quests/quest_save_record.h"
#include "progression/story/data_only/story_events.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

class QuestManager : public Component {
public:
    AssetRef<QuestChain> chain;    ///< Such as "quests/MainChain.json"; none plays as a finished chain.
    Ref<PotatoTracker> tracker;    ///< Empty: the registered tracker.
    Ref<PotatoPackager> packager;  ///< Whose sacks `SackCount` counts; empty: the scene's, if any.
    Ref<Transform> rewardOrigin;   ///< Where money rewards seem to come from; empty: this object.
    Ref<PotatoBoss> boss;          ///< Empty: the scene's, if any.
    Ref<PeelSession> peelSession;  ///< Whose sessions `PeelStarted` counts; empty: the scene's.
    AUTHORED(QuestManager, chain, tracker, packager, rewardOrigin, boss, peelSession)

    /// Asked of the peel session: the next potato taken for peeling is to carry a rot patch.
    static inline bool PlantRotInNextPotato = false;

    static QuestManager* Instance() { return s_instance; }

    const QuestChain* Chain() const { return chain.Get(); }
    int32_t PageCount() const { return chain ? chain->PageCount() : 0; }
    int32_t ActiveIndex() const { return _activeIndex; }
    /// Null without a chain and once every page is done.
    const QuestDefinition* ActiveQuest() const { return chain ? chain->GetPage(_activeIndex) : nullptr; }
    bool AllDone() const { return _activeIndex >= PageCount(); }
    bool IsCompleted(QuestId id) const { return _completed.count(id) != 0; }
    bool IsPageCompleted(int32_t pageIndex) const;
    /// The active page's measures; 0 and false outside its objectives.
    int64_t GetProgress(int32_t objectiveIndex) const;
    bool IsObjectiveDone(int32_t objectiveIndex) const;
    int32_t PageIndexOf(QuestId id) const;

    /// Measures the active page again, completing it when every objective is done.
    void Recompute();
    /// Adds to the event counters of `kind` on the active page.
    void Bump(ObjectiveKind kind, int64_t amount);
    /// Raises the flag objectives with this id on the active page; a flag of another page is dropped.
    void ReportFlag(std::string_view flagId);
    /// The bucket scooped `count` potatoes; the peel session began a potato.
    void HandleBucketCollected(int32_t count) { Bump(ObjectiveKind::BucketCarried, count); }
    void HandlePeelBegan() { Bump(ObjectiveKind::PeelStarted, 1); }
    /// Pays the active page once and moves on to the first open page.
    void CompletePage();
    /// Completes the page `id` wherever the chain stands; nothing when it is done or not in the chain.
    void DebugCompletePage(QuestId id);
    /// Held by a restore: nothing is measured, counted or moved on until `Import` ends it.
    void SuspendForLoad() { _suspended = true; }

    void Export(QuestSaveRecord& into) const;
    /// Restores from a saved record, fitted to the chain as it is now; null starts the chain afresh.
    void Import(const QuestSaveRecord* record);

    Event<>& ActiveQuestChanged() { return _activeQuestChanged; }
    Event<>& ProgressChanged() { return _progressChanged; }
    Event<const QuestDefinition&, int32_t>& ObjectiveCompleted() { return _objectiveCompleted; }
    Event<const QuestDefinition&>& QuestCompleted() { return _questCompleted; }
    /// Raised once an import has put a saved state in place, before it is measured.
    Event<>& Restored() { return _restored; }

private:
    void Wake() override;
    void Start() override;
    void Destroyed() override;

    void ActivatePage(int32_t index);
    int32_t FirstOpenPage() const;
    int64_t Counter(ObjectiveKind kind) const;
    int64_t Value(const QuestObjective& objective, size_t index) const;
    void RecomputeOnce();
    void PayRewards(const QuestDefinition& page);
    void MatchObjectives(const QuestDefinition& page, const QuestSaveRecord& record);
    Vec3 RewardPosition() const;

    static inline QuestManager* s_instance = nullptr;
    std::set<QuestId> _completed, _armedRotPages;
    std::vector<int64_t> _progress, _baseline;
    std::vector<bool> _done;
    int32_t _activeIndex = 0;
    bool _activated = false, _suspended = false, _started = false, _recomputing = false, _recomputeAgain = false;
    Ref<UpgradeManager> _upgrades;
    Subscriptions _subscriptions;
    Event<> _activeQuestChanged, _progressChanged, _restored;
    Event<const QuestDefinition&, int32_t> _objectiveCompleted;
    Event<const QuestDefinition&> _questCompleted;
};
