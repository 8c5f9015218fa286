// The yes-or-no prompt of the settings menu: keep or roll back a display change while a countdown
// runs, save or discard edits on leaving, and switch a Hard shift to Normal. Its buttons call the two
// click operations; the menu listens to the two events.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class SettingsConfirmPanel : public Component {
public:
    Ref<SceneObject> root;  ///< Shown and hidden as the prompt; empty: this object.
    Ref<Text> timerText;    ///< The whole seconds left; may be empty.
    AUTHORED(SettingsConfirmPanel, root, timerText)

    SceneObject& Root() const { return root ? *root.Get() : Owner(); }
    /// The root's own active flag, whatever its parents'.
    bool IsVisible() const { return Root().ActiveSelf(); }

    /// Shows the prompt with `seconds` on its timer and moves the gamepad selection into it.
    void Show(float seconds);
    /// Hides the prompt and gives the gamepad selection back to what lies under it.
    void Hide();
    /// Shows the smallest whole number of seconds not below `secondsLeft`, and never below 0.
    void UpdateTimer(float secondsLeft);

    void OnApplyClicked() { _onApply.Raise(); }
    void OnCancelClicked() { _onCancel.Raise(); }
    void RequestCancel() { _onCancel.Raise(); }

    Event<>& OnApply() { return _onApply; }
    Event<>& OnCancel() { return _onCancel; }

private:
    Event<> _onApply, _onCancel;
};
