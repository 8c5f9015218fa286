// A panel that rolls up when the player comes near, unless a quest gate keeps it locked, and reports
// its quest flag when it starts to open.
#pragma once

#include "engine/render/visibility_portal.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"
#include "engine/scene/wired_event.h"
#include "frame/player/random_audio_clip_handler.h"
#include "progression/quests/quest_lock.h"

#include <string>

class RollingShutter : public Component, public IQuestLock, public IOpeningCover {
public:
    Ref<Transform> panel;     ///< What rolls up; empty: nothing moves, the flag still fires.
    Vec3 localDirection{0};   ///< Travel in the panel's own space.
    float distance = 0;       ///< Metres of travel.
    float openDuration = 0;   ///< Seconds; zero snaps the panel open.
    Curve openCurve;          ///< Easing; without keys a smoothstep.
    float triggerRadius = 0;  ///< Metres from this object; wider than the 3 m reach of the hand.
    float pollInterval = 0;   ///< Seconds between distance checks.
    bool locked = false;
    std::string questFlag;         ///< Reported to the quest manager when the shutter starts to open.
    AudioClipContainer openSound;  ///< Kept for the sound of the roll-up; nothing plays it yet.
    WiredEvent<> onOpened;
    AUTHORED(RollingShutter, panel, localDirection, distance, openDuration, openCurve, triggerRadius, pollInterval,
             locked, questFlag, openSound, onOpened)

    bool IsOpen() const { return _isOpen; }
    bool IsLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    void SetQuestLocked(bool value, const LocalizedString&) override { locked = value; }

    /// Opens for good, whatever the lock: the lock only stops the shutter opening by itself.
    void Open();
    /// Its panel closes the opening it stands in until it starts to roll up.
    bool ClosesOpening() const override { return panel && !_isOpen; }

private:
    void Wake() override;
    void Frame() override;
    void Disabled() override;
    Routine Roll();

    Ref<Transform> _player;
    Vec3 _closedPosition{0}, _openPosition{0};
    double _nextPoll = 0;
    bool _isOpen = false;
};
