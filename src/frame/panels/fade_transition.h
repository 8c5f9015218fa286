// Fades a panel's group in and out on unscaled time, so it works while the game is paused.
#pragma once

#include "engine/scene/component.h"
#include "frame/panels/ui_transition.h"

class FadeTransition : public Component, public IUITransition {
public:
    float showDuration = 0.2f;  ///< Seconds.
    float hideDuration = 0.15f;
    int ease = 6;  ///< 5 in-quad, 6 out-quad, 8 in-cubic, 9 out-cubic, else linear.
    AUTHORED(FadeTransition, showDuration, hideDuration, ease)

    static float Evaluate(int code, float t);

    void PlayShow(UiBox* target, UiGroup* group, std::function<void()> onComplete) override;
    void PlayHide(UiBox* target, UiGroup* group, std::function<void()> onComplete) override;
    void Cancel() override;

private:
    void Disabled() override { Cancel(); }
    void Play(UiGroup* group, float to, float duration, std::function<void()> onComplete);
    Routine Animate(UiGroup* group, float from, float to, float duration, std::function<void()> onComplete);

    RoutineId _animation;
};
