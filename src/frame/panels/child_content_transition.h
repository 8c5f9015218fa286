// Fades, scales and shifts a child content rectangle while the panel's frame stays put; unscaled time.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "frame/panels/ui_transition.h"

class ChildContentTransition : public Component, public IUITransition {
public:
    Ref<UiBox> content;         ///< Empty: this object's first child, if it has a rectangle.
    Ref<UiGroup> contentGroup;  ///< Empty: the content's own group, added when missing.
    float showDuration = 0.22f, hideDuration = 0.16f;
    Vec3 hiddenScale{0.95f, 0.95f, 1};
    Vec2 hiddenOffset{0, 0};
    int showEase = 9, hideEase = 8;
    AUTHORED(ChildContentTransition, content, contentGroup, showDuration, hideDuration, hiddenScale, hiddenOffset,
             showEase, hideEase)

    void PlayShow(UiBox* target, UiGroup* group, std::function<void()> onComplete) override;
    void PlayHide(UiBox* target, UiGroup* group, std::function<void()> onComplete) override;
    void Cancel() override;

private:
    struct Pose {
        float alpha;
        Vec3 scale;
        Vec2 position;
    };
    void Wake() override { Capture(); }
    void Disabled() override;
    void Capture();
    Pose Current() const;
    void Apply(const Pose& pose);
    void Play(const Pose& to, float duration, int ease, bool hide, std::function<void()> onComplete);
    Routine Animate(Pose from, Pose to, float duration, int ease, bool hide, std::function<void()> onComplete);
    void Finish(bool hide, const std::function<void()>& onComplete);

    RoutineId _animation;
    Vec2 _restAnchoredPosition{0, 0};
    Vec3 _restScale{1, 1, 1};
    bool _captured = false;
};
