// One short system message at a time from the event bus, queued, faded in and out in an information
// or a warning colour. Runs on scaled time, so notices hold still while the game is paused.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "frame/ui_events.h"

#include <deque>

class SystemNoticeHUD : public Component {
public:
    Ref<UiGroup> group;  ///< Empty: the group on this object, added when missing.
    Ref<Text> label;
    Color infoColor{0.85f, 0.9f, 1, 1};
    Color warningColor{1, 0.62f, 0.3f, 1};
    float defaultDuration = 2.5f;  ///< Seconds.
    float fadeSpeed = 6;           ///< Alpha per second.
    int maxQueued = 4;
    AUTHORED(SystemNoticeHUD, group, label, infoColor, warningColor, defaultDuration, fadeSpeed, maxQueued)

    UiGroup* Group() const { return group.Get(); }
    float EffectiveDuration(const SystemNoticeEvent& event) const {
        return event.Duration > 0 ? event.Duration : defaultDuration;
    }
    void OnNotice(const SystemNoticeEvent& event);

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    std::deque<SystemNoticeEvent> _queue;
    std::string _currentMessage;
    float _timer = 0;
    bool _showing = false;
};
