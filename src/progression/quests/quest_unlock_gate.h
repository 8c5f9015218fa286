// Keeps a part of the camp shut until one quest page is completed: doors locked, terminals closed,
// shutters locked, some objects hidden and others shown. On completion during play it flips them all,
// posts a notice and fires its event; after a restore it takes the restored state without either.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "progression/market/upgrade_terminal.h"
#include "progression/quests/quest_id.h"
#include "progression/quests/quest_lock.h"

#include <vector>

class QuestManager;

class QuestUnlockGate : public Component {
public:
    QuestId requiredQuest = QuestId::FirstPeels;
    std::vector<Ref<SceneObject>> doors;  ///< Objects with a door lock.
    LocalizedString lockedDoorNotice;     ///< What a locked door says when tried; empty is silent.
    std::vector<Ref<UpgradeTerminal>> terminals;
    std::vector<Ref<SceneObject>> shutters;  ///< Unlocked, they still wait for the player to walk up.
    std::vector<Ref<SceneObject>> hideUntil, showUntil;
    WiredEvent<> onUnlocked;  ///< Once, when the page is completed during play.
    LocalizedString unlockNotice;
    AUTHORED(QuestUnlockGate, requiredQuest, doors, lockedDoorNotice, terminals, shutters, hideUntil, showUntil,
             onUnlocked, unlockNotice)

    bool IsUnlocked() const { return _unlocked; }
    void Apply(bool unlocked);
    /// Applies what the quest manager reports now.
    void Reapply();

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;
    void Subscribe(QuestManager* manager);
    static void SetLocked(const std::vector<Ref<SceneObject>>& objects, bool locked, const LocalizedString& notice);
    void HandleCompleted(QuestId id);

    QuestManager* _subscribed = nullptr;
    Subscriptions _subscriptions;
    bool _applied = false, _unlocked = false;
};
