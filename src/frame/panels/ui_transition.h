// How a panel is shown and hidden: a transition animates the panel's rectangle and group and calls
// back exactly when it is done.
#pragma once

#include <functional>

class RectTransform;
class CanvasGroup;

class IUITransition {
public:
    virtual ~IUITransition() = default;
    virtual void PlayShow(RectTransform* target, CanvasGroup* group, std::function<void()> onComplete) = 0;
    virtual void PlayHide(RectTransform* target, CanvasGroup* group, std::function<void()> onComplete) = 0;
    /// Stops a running animation without calling its completion.
    virtual void Cancel() = 0;
};
