// How a panel is shown and hidden: a transition animates the panel's rectangle and group and calls
// back exactly when it is done.
#pragma once

#include <functional>

class UiBox;
class UiGroup;

class IUITransition {
public:
    virtual ~IUITransition() = default;
    virtual void PlayShow(UiBox* target, UiGroup* group, std::function<void()> onComplete) = 0;
    virtual void PlayHide(UiBox* target, UiGroup* group, std::function<void()> onComplete) = 0;
    /// Stops a running animation without calling its completion.
    virtual void Cancel() = 0;
};
