// The bunker door's lock, opened with a key in the end game. Authored data only: it offers nothing.
#pragma once

#include "engine/locale/localized_string.h"
#include "frame/interaction.h"

class BunkerDoorLock : public InteractableBehaviour {
public:
    Ref<SceneObject> director;  ///< The end game's director.
    LocalizedString nameKey, lockedPrompt, unlockPrompt;
    LocalizedString needKeyNotice;  ///< Said when tried without the key; empty is silent.
    float noticeRepeat = 0;         ///< Seconds between two notices.
    AUTHORED_EXTENDS(BunkerDoorLock, InteractableBehaviour, director, nameKey, lockedPrompt, unlockPrompt,
                     needKeyNotice, noticeRepeat)

    std::string Prompt() const override { return {}; }
    void OnInteract(Interactor&) override {}
};
