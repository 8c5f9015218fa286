/*
 * Notices arrive through the event bus into a queue, and Frame takes them out one at a time, fades
 * each in, waits out its timer and fades it out. The next one starts only after the previous has
 * gone.
 */
#include "presentation/hud/system_notice_hud.h"

#include "engine/core/time.h"
#include "frame/ui_event_bus.h"

void SystemNoticeHUD::Wake() {
    if (!group) group = GetComponent<UiGroup>() ? GetComponent<UiGroup>() : &Owner().AddComponent<UiGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
}

void SystemNoticeHUD::Enabled() { UIEventBus::Subscribe(this, &SystemNoticeHUD::OnNotice); }
void SystemNoticeHUD::Disabled() { UIEventBus::Unsubscribe(this, &SystemNoticeHUD::OnNotice); }

void SystemNoticeHUD::OnNotice(const SystemNoticeEvent& event) {
    if (event.Message.empty()) return;
    // Repeating the message on screen restarts its timer instead of queueing a copy, even during
    // its fade-out.
    if (_showing && event.Message == _currentMessage) {
        _timer = EffectiveDuration(event);
        return;
    }
    // A full queue drops the newcomer; the notice on screen does not count towards the limit.
    if (int(_queue.size()) < maxQueued) _queue.push_back(event);
}

void SystemNoticeHUD::Frame() {
    if (!_showing) {
        if (_queue.empty()) return;
        const SystemNoticeEvent next = std::move(_queue.front());
        _queue.pop_front();
        _currentMessage = next.Message;
        _timer = EffectiveDuration(next);
        _showing = true;
        if (Text* text = label.Get()) {
            text->SetText(next.Message);
            text->SetColor(next.Type == SystemNoticeType::Warning ? warningColor : infoColor);
        }
    }
    _timer -= Time::Delta();
    UiGroup* fade = group.Get();
    const float alpha = fade ? fade->Alpha() : 0;
    const float target = _timer > 0 ? 1.0f : 0.0f;
    if (fade) fade->SetAlpha(Math::MoveTowards(alpha, target, fadeSpeed * Time::Delta()));
    // At speed 6 a full fade-out adds about a sixth of a second after the timer ends. Without a
    // group the timer alone decides.
    if (_timer <= 0 && (!fade || fade->Alpha() <= 0)) {
        _currentMessage.clear();
        _showing = false;
    }
}
