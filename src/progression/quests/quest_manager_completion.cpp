// Completing and paying pages, and the quest state of a saved shift.
#include "potatoes/economy/economy_manager.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>
#include <limits>

// The insert is what limits payment to once. It comes before PayRewards, so if the income or a
// handler leads back here for the same page, the insert fails and the call returns.
void QuestManager::CompletePage() {
    const QuestDefinition* page = ActiveQuest();
    if (!page || !_completed.insert(page->id).second) return;
    const int32_t index = _activeIndex;
    PayRewards(*page);
    _questCompleted.Raise(*page);
    // A handler may have started a restore or moved the chain on; activating a page now would
    // override that.
    if (_suspended || _activeIndex != index || ActiveQuest() != page) return;
    ActivatePage(FirstOpenPage());
    // The new page may already be met, for instance by objectives counted from the run's start.
    Recompute();
}

void QuestManager::PayRewards(const QuestDefinition& page) {
    for (const QuestReward& reward : page.rewards) {
        if (reward.amount <= 0) continue;
        if (reward.kind == RewardKind::Money) {
            if (EconomyManager* account = EconomyManager::Instance())
                account->AddIncome(reward.amount, RewardPosition());
        } else if (reward.kind == RewardKind::UpgradeLevel && _upgrades) {
            // Grant is given 32 bits: 3,000,000,000 is capped at 2,147,483,647 instead of
            // wrapping.
            const int64_t levels = std::min<int64_t>(reward.amount, std::numeric_limits<int32_t>::max());
            _upgrades->Levels().Grant(reward.upgrade, int32_t(levels));
        }
    }
}

Vec3 QuestManager::RewardPosition() const { return rewardOrigin ? rewardOrigin->Position() : Owner().Position(); }

void QuestManager::DebugCompletePage(QuestId id) {
    const int32_t index = PageIndexOf(id);
    if (index < 0 || IsCompleted(id)) return;
    // CompletePage works on the active page, so the chain jumps there first. Completing page 2
    // while page 0 is open then leads back to page 0, with its counters restarted.
    ActivatePage(index);
    CompletePage();
}

void QuestManager::Export(QuestSaveRecord& into) const {
    into.Clear();
    const QuestDefinition* active = ActiveQuest();
    if (active) into.activeId = static_cast<uint8_t>(active->id);
    for (int32_t i = 0; i < PageCount(); ++i) {
        if (IsPageCompleted(i)) into.completedIds.push_back(static_cast<uint8_t>(chain->GetPage(i)->id));
    }
    if (!active) return;
    for (size_t i = 0; i < _progress.size() && i < active->objectives.size(); ++i)
        into.objectives.push_back({QuestSaveRecord::ObjectiveKey(active->objectives[i]), _progress[i], _baseline[i]});
}

// The tracker must already hold the shift's counters, since baselines are clamped to them: a saved
// 12 against a counter still at 0 becomes 0, and 15 peeled would later count as 15 instead of 3.
void QuestManager::Import(const QuestSaveRecord* record) {
    _suspended = true;
    _completed.clear();
    _armedRotPages.clear();
    int32_t index = FirstOpenPage();
    if (record) {
        for (uint8_t id : record->completedIds) _completed.insert(static_cast<QuestId>(id));
        int32_t chosen = record->activeId == QuestSaveRecord::NoPage ? -1 : PageIndexOf(QuestId(record->activeId));
        if (chosen < 0 && record->legacyActiveIndex >= 0 && record->legacyActiveIndex < PageCount())
            chosen = record->legacyActiveIndex;
        if (chosen >= 0) {
            // Pages before the chosen one count as completed, without reward or event, so
            // FirstOpenPage cannot fall back to one inserted earlier in the chain.
            for (int32_t i = 0; i < chosen; ++i) {
                if (const QuestDefinition* earlier = chain->GetPage(i)) _completed.insert(earlier->id);
            }
            index = IsPageCompleted(chosen) ? FirstOpenPage() : chosen;
        } else {
            index = FirstOpenPage();
        }
    }
    ActivatePage(index);
    const QuestDefinition* page = ActiveQuest();
    if (record && page) MatchObjectives(*page, *record);
    _suspended = false;
    _activeQuestChanged.Raise();
    _restored.Raise();
    // Before Start the upgrade manager is not resolved yet; Start does the first measurement
    // itself.
    if (_started) Recompute();
}

void QuestManager::MatchObjectives(const QuestDefinition& page, const QuestSaveRecord& record) {
    std::vector<bool> used(record.objectives.size(), false);
    for (size_t i = 0; i < page.objectives.size(); ++i) {
        const QuestObjective& objective = page.objectives[i];
        const std::string key = QuestSaveRecord::ObjectiveKey(objective);
        // Matching by key survives reordered objectives, and `used` lets two objectives with the
        // same key take their records in turn.
        for (size_t k = 0; k < record.objectives.size(); ++k) {
            if (used[k] || record.objectives[k].key != key) continue;
            used[k] = true;
            const QuestObjectiveRecord& saved = record.objectives[k];
            // A saved record is not trusted: a baseline outside what the counters allow would hold a
            // page back for good, and stored progress never exceeds what completes the objective.
            if (IsCumulative(objective.kind) && !objective.countFromRunStart)
                _baseline[i] = std::clamp<int64_t>(saved.baseline, 0, Counter(objective.kind));
            // The inner maximum keeps a negative target from inverting the range, which std::clamp
            // does not allow.
            _progress[i] = std::clamp<int64_t>(saved.progress, 0, std::max<int64_t>(objective.target, 0));
            // Comes after baseline and progress, which Value reads. Restoring the flag here keeps
            // Recompute from announcing the objective again.
            _done[i] = Value(objective, i) >= objective.target;
            break;
        }
    }
}
