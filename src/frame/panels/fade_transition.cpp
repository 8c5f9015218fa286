/*
 * Fades a panel's group in or out over unscaled time and supplies the easing curves. Play cancels
 * a running fade before it starts another, and the cancelled one's onComplete is dropped. A fade
 * that cannot run jumps to its end and completes at once.
 */
#include "frame/panels/fade_transition.h"

#include "engine/core/time.h"
#include "engine/ui/ui_group.h"

// Eases t, clamped to 0..1. At t = 0.5 code 5 gives 0.25, 6 gives 0.75, 8 gives 0.125 and 9 gives
// 0.875; other codes are linear.
float FadeTransition::Evaluate(int code, float t) {
    t = Math::Clamp01(t);
    switch (code) {
        case 5: return t * t;
        case 6: return 1 - (1 - t) * (1 - t);
        case 8: return t * t * t;
        case 9: return 1 - (1 - t) * (1 - t) * (1 - t);
        default: return t;
    }
}

void FadeTransition::PlayShow(UiBox*, UiGroup* group, std::function<void()> onComplete) {
    if (group) group->SetAlpha(0);
    Play(group, 1, showDuration, std::move(onComplete));
}

void FadeTransition::PlayHide(UiBox*, UiGroup* group, std::function<void()> onComplete) {
    // Alpha is not preset here, so a hide continues from wherever an interrupted show had got.
    Play(group, 0, hideDuration, std::move(onComplete));
}

void FadeTransition::Cancel() {
    if (_animation) StopRoutine(_animation);
    _animation = {};
}

void FadeTransition::Play(UiGroup* group, float to, float duration, std::function<void()> onComplete) {
    Cancel();
    if (duration <= 0 || !IsActiveAndEnabled()) {
        if (group) group->SetAlpha(to);
        if (onComplete) onComplete();
        return;
    }
    // Without a group the routine still waits the full duration before it completes.
    _animation = StartRoutine(Animate(group, group ? group->Alpha() : to, to, duration, std::move(onComplete)));
}

Routine FadeTransition::Animate(UiGroup* group, float from, float to, float duration,
                                std::function<void()> onComplete) {
    // The group may be destroyed between frames; the fade then writes nothing more but still
    // completes.
    const Ref<UiGroup> target(group);
    for (double start = Time::UnscaledNow(), elapsed = 0; elapsed < duration; elapsed = Time::UnscaledNow() - start) {
        if (target) target->SetAlpha(from + (to - from) * Evaluate(ease, float(elapsed / duration)));
        co_await NextFrame();
    }
    if (target) target->SetAlpha(to);
    // Cleared first, so that a fade started by the callback does not stop this routine through
    // Cancel.
    _animation = {};
    if (onComplete) onComplete();
}
