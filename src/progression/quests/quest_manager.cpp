/*
 * Measures the active quest page's objectives into vectors that run parallel to its objective
 * list. Events from the tracker, upgrades, items, zones and letters go straight to Recompute;
 * sacks, bucket and peeling events pass through Bump, which first adds to a counter kept here.
 * RecomputeOnce reads values through Value, latches finished objectives and hands a finished page
 * to CompletePage, which activates the next and asks for another pass. Handlers may re-enter along
 * the way, so the code checks that its page is still active before going on.
 */
#include "progression/quests/quest_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame/player/player_zone_tracker.h"
#include "frame/player/zone_volume.h"
#include "potatoes/hand/potato_bucket.h"
#include "potatoes/peeling/session/peel_session.h"
#include "progression/letters/letter_archive.h"
#include "progression/quests/hidden_item_inventory.h"
#include "progression/story/data_only/story_events.h"

#include <algorithm>

// The first instance to wake holds the registration; a later one destroys its owner and leaves
// before resolving any references.
void QuestManager::Wake() {
    if (s_instance && s_instance != this) {
        World::Current().Destroy(Owner());
        return;
    }
    s_instance = this;
    World& world = World::Current();
    if (!tracker) tracker = PotatoTracker::Instance();
    if (!packager) packager = world.Find<PotatoPackager>();
    if (!boss) boss = world.Find<PotatoBoss>();
    if (!peelSession) peelSession = world.Find<PeelSession>();
}

void QuestManager::Start() {
    if (s_instance != this) return;
    _started = true;
    // Asked again because the tracker may not have been registered yet during Wake.
    if (!tracker) tracker = PotatoTracker::Instance();
    const auto recompute = [this](auto&&...) { Recompute(); };
    if (tracker) _subscriptions.Add(tracker->StatsChanged().Subscribe(recompute));
    if (packager)
        _subscriptions.Add(packager->OnPackaged.Subscribe([this](int32_t) { Bump(ObjectiveKind::SackCount, 1); }));
    _upgrades = UpgradeManager::FindForScene();
    if (_upgrades) _subscriptions.Add(_upgrades->Levels().Changed().Subscribe(recompute));
    _subscriptions.Add(HiddenItemInventory::Added().Subscribe(recompute));
    _subscriptions.Add(PlayerZoneTracker::ZoneChanged().Subscribe(recompute));
    _subscriptions.Add(
        PotatoBucket::OnAnyCollected().Subscribe([this](int32_t count) { HandleBucketCollected(count); }));
    if (!peelSession) peelSession = PeelSession::Instance();
    if (peelSession) _subscriptions.Add(peelSession->OnBegan.Subscribe([this](PotatoInstance&) { HandlePeelBegan(); }));
    _subscriptions.Add(LetterArchive::LetterRead().Subscribe([this](const LetterDefinition& letter, LetterQuality) {
        Recompute();
        const QuestDefinition* page = ActiveQuest();
        Log::Info("[Android session] Letter {} read. Quest={}.", letter.id, page ? EnumName(page->id) : "");
    }));
    // An Import that ran before Start has already activated a page; activating again would wipe
    // its restored progress.
    if (!_suspended && !_activated) ActivatePage(FirstOpenPage());
    Recompute();
}

void QuestManager::Destroyed() {
    // A duplicate destroyed by Wake must not clear the registration of the instance that stays.
    if (s_instance == this) s_instance = nullptr;
    _subscriptions = {};
}

bool QuestManager::IsPageCompleted(int32_t pageIndex) const {
    const QuestDefinition* page = chain ? chain->GetPage(pageIndex) : nullptr;
    return page && IsCompleted(page->id);
}

int64_t QuestManager::GetProgress(int32_t objectiveIndex) const {
    return objectiveIndex >= 0 && size_t(objectiveIndex) < _progress.size() ? _progress[size_t(objectiveIndex)] : 0;
}

bool QuestManager::IsObjectiveDone(int32_t objectiveIndex) const {
    return objectiveIndex >= 0 && size_t(objectiveIndex) < _done.size() && _done[size_t(objectiveIndex)];
}

int32_t QuestManager::PageIndexOf(QuestId id) const {
    for (int32_t i = 0; i < PageCount(); ++i) {
        const QuestDefinition* page = chain->GetPage(i);
        if (page && page->id == id) return i;
    }
    return -1;
}

int32_t QuestManager::FirstOpenPage() const {
    for (int32_t i = 0; i < PageCount(); ++i) {
        const QuestDefinition* page = chain->GetPage(i);
        if (page && !IsCompleted(page->id)) return i;
    }
    // One past the last page means finished, which is how AllDone reads it.
    return PageCount();
}

void QuestManager::ActivatePage(int32_t index) {
    _activeIndex = index;
    _activated = true;
    const QuestDefinition* page = ActiveQuest();
    const size_t count = page ? page->objectives.size() : 0;
    _progress.assign(count, 0);
    _baseline.assign(count, 0);
    _done.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        const QuestObjective& objective = page->objectives[i];
        if (!IsCumulative(objective.kind)) continue;
        // Normally only later gains count: activated at 12 peeled, a target of 5 is met at 17.
        // With countFromRunStart and an offset of 0, the same 12 count at once.
        _baseline[i] = objective.countFromRunStart ? objective.runStartOffset : Counter(objective.kind);
    }
    // Import raises this itself, once the saved progress is in place.
    if (!_suspended) _activeQuestChanged.Raise();
}

int64_t QuestManager::Counter(ObjectiveKind kind) const {
    const PotatoTracker* stats = tracker.Get();
    if (!stats) return 0;
    switch (kind) {
        case ObjectiveKind::PeelCount: return stats->PeeledCount();
        case ObjectiveKind::SellCount: return stats->SoldCount();
        case ObjectiveKind::EarnMoney: return stats->TotalEarned();
        case ObjectiveKind::MachinePeeled: return stats->MachinePeeledCount();
        case ObjectiveKind::SackRipped: return stats->SackRippedCount();
        default: return 0;
    }
}

int64_t QuestManager::Value(const QuestObjective& objective, size_t index) const {
    if (IsCumulative(objective.kind)) {
        const int64_t counter = Counter(objective.kind), baseline = _baseline[index];
        return counter > baseline ? counter - baseline : 0;
    }
    switch (objective.kind) {
        case ObjectiveKind::UpgradeOwned: return _upgrades ? _upgrades->Levels().Level(objective.upgrade) : 0;
        case ObjectiveKind::HiddenItemFound: return HiddenItemInventory::Count(objective.itemId);
        case ObjectiveKind::BossPeeled: return boss && boss->State() == PotatoBoss::BossState::Defeated ? 1 : 0;
        case ObjectiveKind::ZoneReached:
            // Once reached, the 1 stored in _progress keeps the objective met after the player
            // leaves the zone.
            return PlayerZoneTracker::CurrentId() == objective.itemId ? 1 : _progress[index];
        case ObjectiveKind::LetterRead: return LetterArchive::IsRead(objective.itemId) ? 1 : 0;
        // Event counters have no other source: Bump and ReportFlag write _progress and this reads
        // it back.
        default: return _progress[index];
    }
}

void QuestManager::Recompute() {
    if (_suspended) return;
    // Handlers and CompletePage call back in while a pass runs. Such a call only requests another
    // pass, so a row of already met pages is walked by the loop below, not by recursion.
    if (_recomputing) {
        _recomputeAgain = true;
        return;
    }
    _recomputing = true;
    struct Unmark {
        bool& flag;
        ~Unmark() { flag = false; }
    } unmark{_recomputing};
    do {
        _recomputeAgain = false;
        RecomputeOnce();
    } while (_recomputeAgain && !_suspended);
}

void QuestManager::RecomputeOnce() {
    const QuestDefinition* page = ActiveQuest();
    const int32_t index = _activeIndex;
    if (!page || page->objectives.size() != _progress.size()) return;
    const auto stillActive = [&] { return !_suspended && _activeIndex == index && ActiveQuest() == page; };
    bool allDone = true;
    for (size_t i = 0; i < _progress.size(); ++i) {
        const QuestObjective& objective = page->objectives[i];
        _progress[i] = Value(objective, i);
        // A done flag is not taken back here, so an objective is announced once even if its value
        // drops later.
        if (_progress[i] >= objective.target && !_done[i]) {
            _done[i] = true;
            _objectiveCompleted.Raise(*page, int32_t(i));
            // The handler may have switched pages and refilled the vectors, so this pass's index
            // no longer applies.
            if (!stillActive()) return;
        }
        allDone = allDone && _done[i];
    }
    // With plantRotOnPotato at 3 this arms at 2 peeled, so the third potato is asked to carry the
    // rot. The insert comes last, so a page is marked only when it really arms, and not again
    // until Import clears the set.
    if (page->plantRot && Counter(ObjectiveKind::PeelCount) >= int64_t(page->plantRotOnPotato) - 1 &&
        _armedRotPages.insert(page->id).second) {
        PlantRotInNextPotato = true;
    }
    _progressChanged.Raise();
    if (allDone && stillActive()) CompletePage();
}

void QuestManager::Bump(ObjectiveKind kind, int64_t amount) {
    const QuestDefinition* page = ActiveQuest();
    if (_suspended || !page || page->objectives.size() != _progress.size()) return;
    for (size_t i = 0; i < _progress.size(); ++i) {
        // Suits kinds that Value reads back from _progress; for kinds with a source of their own,
        // Recompute overwrites the sum.
        if (page->objectives[i].kind == kind) _progress[i] += amount;
    }
    Recompute();
}

void QuestManager::ReportFlag(std::string_view flagId) {
    const QuestDefinition* page = ActiveQuest();
    if (_suspended || !page || flagId.empty() || page->objectives.size() != _progress.size()) return;
    for (size_t i = 0; i < _progress.size(); ++i) {
        const QuestObjective& objective = page->objectives[i];
        // One report fills the whole target, and taking the maximum makes repeats harmless.
        if (objective.kind == ObjectiveKind::Flag && objective.itemId == flagId)
            _progress[i] = std::max(_progress[i], objective.target);
    }
    Recompute();
}
