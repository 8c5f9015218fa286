// The centre dot with the interaction label under it: coloured by whether the focused object can be
// used, with a ring that fills while a hold verb runs; the label hides while any menu is open.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/ui_events.h"

class Crosshair : public Component {
public:
    Ref<Image> dot;
    Ref<Text> promptLabel;
    Color defaultColor, hoverColor, blockedColor;
    Ref<Image> holdFill;   ///< A radial fill of the hold's progress.
    Ref<Image> holdTrack;  ///< A faint full ring behind the fill; optional.
    AUTHORED(Crosshair, dot, promptLabel, defaultColor, hoverColor, blockedColor, holdFill, holdTrack)

    /// A menu, a modal surface or a panel of the history is open.
    static bool InteractionPromptObscured();

    void OnFocusChanged(const InteractionFocusChangedEvent& event);
    void OnHoldProgress(const InteractionHoldProgressEvent& event);
    void SetTarget(const std::string& prompt, bool canInteract);
    void ClearTarget();
    void SetHoldProgress(float progress);

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void ShowLabel(bool show);
};
