// A door whose panels slide along their own axes. Only its lock is live, for the quest gates to set:
// the door offers the player no verb, so aiming at it shows nothing and using it does nothing.
#pragma once

#include "engine/locale/localized_string.h"
#include "engine/scene/curve.h"
#include "frame/interaction.h"
#include "frame/player/random_audio_clip_handler.h"
#include "progression/quests/quest_lock.h"

#include <optional>
#include <vector>

class SlidingDoorInteractable : public InteractableBehaviour, public IQuestLock {
public:
    struct Panel {
        Ref<Transform> target;
        Vec3 localDirection{0};
        float distance = 0;  ///< Metres when fully open.
        RECORD(Panel, target, localDirection, distance)
    };

    std::vector<Panel> panels;
    float slideDuration = 0;  ///< Seconds of a full sweep.
    Curve slideCurve;
    bool startOpen = false, autoClose = false;
    float autoCloseDelay = 0;  ///< Seconds.
    bool locked = false;
    std::string saveKey;
    AudioClipContainer openSound, closeSound;
    LocalizedString openPrompt, closePrompt, lockedPrompt;
    float lockedNoticeRepeat = 0;  ///< Seconds.
    AUTHORED_EXTENDS(SlidingDoorInteractable, InteractableBehaviour, panels, slideDuration, slideCurve, startOpen,
                     autoClose, autoCloseDelay, locked, saveKey, openSound, closeSound, openPrompt, closePrompt,
                     lockedPrompt, lockedNoticeRepeat)

    /// Sets the lock and forgets any locked notice.
    void SetLocked(bool value) {
        locked = value;
        _lockedNotice.reset();
    }
    /// Sets the lock with the notice a locked door shows when tried; unlocking forgets it.
    void SetLocked(bool value, const LocalizedString& notice) {
        locked = value;
        _lockedNotice = value ? std::optional<LocalizedString>(notice) : std::nullopt;
    }
    void SetQuestLocked(bool value, const LocalizedString& notice) override { SetLocked(value, notice); }
    const std::optional<LocalizedString>& LockedNotice() const { return _lockedNotice; }

    std::string Prompt() const override { return {}; }
    void OnInteract(Interactor&) override {}

private:
    std::optional<LocalizedString> _lockedNotice;
};
