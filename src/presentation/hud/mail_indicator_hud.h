// A badge that drops in, pops and keeps breathing while a letter lies unopened, saying whether it
// waits on the desk or at the booth, and fades out once every letter is picked up. Other badges
// derive from it and override what they show and when.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"

class MailIndicatorHUD : public Component {
public:
    Ref<UiGroup> group;  ///< Empty: the group on this object, added when missing.
    Ref<UiBox> popRoot;  ///< What slides in; empty: this object.
    Ref<UiBox> icon;     ///< The envelope that wiggles.
    Ref<Text> titleText;
    Ref<Text> lineText;                   ///< Empty: the line follows the title, smaller and dimmer.
    LocalizedString title, line;          ///< While the letter waits at the booth.
    LocalizedString deskTitle, deskLine;  ///< While it lies on the desk.
    bool fitWidthToText = true;
    float fitPadding = 10;     ///< Canvas units.
    float slideOffset = 60;    ///< Canvas units above the resting spot.
    float slideSharpness = 9;  ///< Per second.
    float wiggleTime = 1.2f;   ///< Seconds.
    float wiggleAngle = 14;    ///< Degrees.
    float wiggleRate = 5;      ///< Hertz.
    float fadeSpeed = 6;       ///< Alpha per second.
    float popScale = 1.35f;
    float popTime = 0.5f;  ///< Seconds.
    float pulseScale = 1.08f;
    float pulsePeriod = 1.6f;  ///< Seconds.
    float slotSharpness = 0;   ///< Per second.
    AUTHORED(MailIndicatorHUD, group, popRoot, icon, titleText, lineText, title, line, deskTitle, deskLine,
             fitWidthToText, fitPadding, slideOffset, slideSharpness, wiggleTime, wiggleAngle, wiggleRate, fadeSpeed,
             popScale, popTime, pulseScale, pulsePeriod, slotSharpness)

    bool IsShown() const { return _shown; }
    /// Shown, or still fading out.
    bool Occupies() const { return _shown || (group && group->Alpha() > 0.01f); }
    UiBox* SlotRect() const { return popRoot ? popRoot.Get() : GetComponent<UiBox>(); }
    void SetSlot(Vec2 position);
    double ShownAt() const { return _shownAt; }
    /// The scale of the badge `since` seconds after it came up.
    float ScaleAt(float since) const;

protected:
    virtual bool AtDesk() const;
    virtual bool ShouldShow() const;
    virtual void Refresh();
    void FitToText();

    void Wake() override;
    void Enabled() override;
    void Disabled() override { _locale.Reset(); }
    void Frame() override;

private:
    void Place();

    Vec3 _baseScale{1};
    bool _shown = false, _deskLine = false, _hasSlot = false;
    float _since = 0;
    Vec2 _restPos{0}, _slot{0};
    double _shownAt = 0;
    Subscription _locale;
};
