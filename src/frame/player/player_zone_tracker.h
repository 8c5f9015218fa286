// Polls a few times a second which zone the listener stands in, and announces a change. The current
// zone is kept for the whole program, so that quests and ambience can ask for it at any time.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>

class ZoneVolume;

class PlayerZoneTracker : public Component {
public:
    Ref<Transform> target;        ///< Empty: the sound listener's object, else the main camera's.
    float checkInterval = 0.15f;  ///< Seconds of unscaled time between polls.
    AUTHORED(PlayerZoneTracker, target, checkInterval)

    static ZoneVolume* Current() { return s_current.Get(); }
    /// Empty outside every zone.
    static std::string CurrentId();
    /// Raised with the previous and the new zone, either of which may be null.
    static Event<ZoneVolume*, ZoneVolume*>& ZoneChanged() { return s_changed; }

    Transform* Target();

private:
    void Frame() override;
    void Destroyed() override;
    void Change(ZoneVolume* next);

    double _nextCheck = 0;
    static inline Ref<ZoneVolume> s_current;
    static inline Event<ZoneVolume*, ZoneVolume*> s_changed;
};
