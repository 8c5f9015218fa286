/*
 * Animates a content box between its rest pose and a hidden pose made of zero alpha, hiddenScale
 * and the rest position plus hiddenOffset. Capture records the rest pose, and must do so before
 * the first animation moves the content. PlayShow and PlayHide both go through Play, which
 * replaces a running animation and either jumps to the target or starts Animate. Both ways end in
 * Finish; a cancelled animation never calls its onComplete.
 */
#include "frame/panels/child_content_transition.h"

#include "engine/core/time.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/panels/fade_transition.h"

void ChildContentTransition::Capture() {
    if (!content && Owner().ChildCount() > 0) content = Owner().Child(0).GetComponent<UiBox>();
    if (!content) return;
    if (!contentGroup) {
        UiGroup* group = content->GetComponent<UiGroup>();
        contentGroup = group ? group : &content->Owner().AddComponent<UiGroup>();
    }
    _restScale = content->Owner().LocalScale();
    _restAnchoredPosition = content->anchoredPosition;
    // Stays false while there is no content, so the next show or hide tries again.
    _captured = true;
}

ChildContentTransition::Pose ChildContentTransition::Current() const {
    return {contentGroup ? contentGroup->Alpha() : 1, content->Owner().LocalScale(), content->anchoredPosition};
}

void ChildContentTransition::Apply(const Pose& pose) {
    if (!content) return;
    if (contentGroup) contentGroup->SetAlpha(pose.alpha);
    content->SetScale(pose.scale);
    content->SetAnchoredPosition(pose.position);
}

void ChildContentTransition::PlayShow(UiBox*, UiGroup*, std::function<void()> onComplete) {
    if (!_captured) Capture();
    if (!content) {
        // With nothing to animate, completion is still reported, so the caller is not left
        // waiting.
        if (onComplete) onComplete();
        return;
    }
    Cancel();
    content->Owner().SetActive(true);
    // A show restarts from the hidden pose, even when it interrupts a half-finished hide.
    Apply({0, hiddenScale, _restAnchoredPosition + hiddenOffset});
    Play({1, _restScale, _restAnchoredPosition}, showDuration, showEase, false, std::move(onComplete));
}

void ChildContentTransition::PlayHide(UiBox*, UiGroup*, std::function<void()> onComplete) {
    if (!_captured) Capture();
    if (!content) {
        if (onComplete) onComplete();
        return;
    }
    // A hide starts from the pose of the moment: interrupting a show at alpha 0.4 fades from 0.4
    // without a jump.
    Play({0, hiddenScale, _restAnchoredPosition + hiddenOffset}, hideDuration, hideEase, true, std::move(onComplete));
}

void ChildContentTransition::Cancel() {
    if (_animation) StopRoutine(_animation);
    _animation = {};
}

void ChildContentTransition::Disabled() {
    Cancel();
    // Stopping midway would leave the content half faded or shifted, so it returns to rest.
    if (content) Apply({1, _restScale, _restAnchoredPosition});
}

void ChildContentTransition::Play(const Pose& to, float duration, int ease, bool hide,
                                  std::function<void()> onComplete) {
    Cancel();
    // Here the callback runs before Play returns, not in a later frame.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        Apply(to);
        Finish(hide, onComplete);
        return;
    }
    _animation = StartRoutine(Animate(Current(), to, duration, ease, hide, std::move(onComplete)));
}

Routine ChildContentTransition::Animate(Pose from, Pose to, float duration, int ease, bool hide,
                                        std::function<void()> onComplete) {
    for (double start = Time::UnscaledNow(), elapsed = 0; elapsed < duration; elapsed = Time::UnscaledNow() - start) {
        const float e = FadeTransition::Evaluate(ease, float(elapsed / duration));
        // Showing with ease 9 at half time gives e = 0.875, so a scale from 0.95 to 1 stands at
        // 0.99375.
        Apply({from.alpha + (to.alpha - from.alpha) * e, from.scale + (to.scale - from.scale) * e,
               from.position + (to.position - from.position) * e});
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact target is set here.
    Apply(to);
    Finish(hide, onComplete);
}

void ChildContentTransition::Finish(bool hide, const std::function<void()>& onComplete) {
    // Cleared before the callback, so that a new animation started there neither stops this
    // routine nor loses its own id.
    _animation = {};
    if (hide && content) content->Owner().SetActive(false);
    if (onComplete) onComplete();
}
