/*
 * Turns the completion state of one quest page into locks, closed terminals and object visibility.
 * Frame follows the current manager and applies the state once after enabling; from then on the
 * manager's events drive changes. Both a completion and a restore go through Apply, but only
 * HandleCompleted adds the notice and the event.
 */
#include "progression/quests/quest_unlock_gate.h"

#include "engine/core/log.h"
#include "frame/loc.h"
#include "frame/ui_event_bus.h"
#include "frame/ui_events.h"
#include "progression/quests/quest_manager.h"

void QuestUnlockGate::Wake() {
    for (const auto* list : {&doors, &shutters}) {
        for (const Ref<SceneObject>& object : *list) {
            if (object && !IQuestLock::On(*object))
                Log::Error("QuestUnlockGate on '{}': '{}' has no door or shutter to lock", Name(), object->Name());
        }
    }
}

void QuestUnlockGate::SetLocked(const std::vector<Ref<SceneObject>>& objects, bool locked,
                                const LocalizedString& notice) {
    for (const Ref<SceneObject>& object : objects) {
        if (IQuestLock* lock = object ? IQuestLock::On(*object) : nullptr) lock->SetQuestLocked(locked, notice);
    }
}

void QuestUnlockGate::Enabled() {
    // Makes the next Frame with a manager apply the state afresh, since the page may have been
    // completed while the gate was disabled.
    _applied = false;
    Subscribe(QuestManager::Instance());
}

void QuestUnlockGate::Disabled() { Subscribe(nullptr); }

void QuestUnlockGate::Subscribe(QuestManager* manager) {
    // Dropping the old subscriptions first keeps a completion from being handled twice after a
    // change of manager.
    _subscriptions = {};
    _subscribed = manager;
    if (!manager) return;
    _subscriptions.Add(
        manager->QuestCompleted().Subscribe([this](const QuestDefinition& page) { HandleCompleted(page.id); }));
    // A restore completes pages without a completion event; the gate takes the restored state quietly.
    _subscriptions.Add(manager->Restored().Subscribe([this] { Reapply(); }));
}

void QuestUnlockGate::Frame() {
    QuestManager* manager = QuestManager::Instance();
    // The manager may appear after this gate is enabled, or be replaced, so the instance is
    // compared every frame.
    if (manager != _subscribed) Subscribe(manager);
    if (!_applied && manager) Apply(manager->IsCompleted(requiredQuest));
}

void QuestUnlockGate::Reapply() {
    if (const QuestManager* manager = QuestManager::Instance()) Apply(manager->IsCompleted(requiredQuest));
}

void QuestUnlockGate::Apply(bool unlocked) {
    _unlocked = unlocked;
    _applied = true;
    SetLocked(doors, !unlocked, lockedDoorNotice);
    for (const Ref<UpgradeTerminal>& terminal : terminals) {
        if (terminal) terminal->SetClosed(!unlocked);
    }
    SetLocked(shutters, !unlocked, {});
    for (const Ref<SceneObject>& object : hideUntil) {
        // SetActive is called only on a real change, so applying the same state again leaves these
        // objects alone.
        if (object && object->ActiveSelf() != unlocked) object->SetActive(unlocked);
    }
    for (const Ref<SceneObject>& object : showUntil) {
        if (object && object->ActiveSelf() == unlocked) object->SetActive(!unlocked);
    }
}

void QuestUnlockGate::HandleCompleted(QuestId id) {
    // An already open gate stays silent, so notice and event are not repeated.
    if (id != requiredQuest || _unlocked) return;
    // Runs before the notice and the event, so their listeners find the gate already open.
    Apply(true);
    if (!unlockNotice.IsEmpty()) {
        const std::string text = Loc::Text(unlockNotice);
        if (!text.empty()) UIEventBus::Publish(SystemNoticeEvent{text, SystemNoticeType::Info, 0});
    }
    onUnlocked.Invoke();
}
