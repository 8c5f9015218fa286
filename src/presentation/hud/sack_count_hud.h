// The count of unopened sacks against the packager's limit, sitting on top of the tool strip. It shows
// only once packing into sacks is unlocked and limited.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_group.h"
#include "potatoes/handling/data_only/sack_machines.h"

class SackCountHUD : public Component {
public:
    Ref<PotatoPackager> packager;  ///< Empty: looked for in the scene each late frame until found.
    Ref<Text> countText;
    Ref<UiGroup> group;           ///< Empty: the group on this object, added when missing.
    Ref<UiBox> stackAbove;        ///< Optional tool strip under the counter; same parent, same bottom anchoring.
    float stackGap = 0;           ///< Canvas units between the strip's top and the counter.
    Color idleColor{1, 1, 1, 1};  ///< Below the limit.
    Color fullColor{1, 1, 1, 1};  ///< At or above it.
    AUTHORED(SackCountHUD, packager, countText, group, stackAbove, stackGap, idleColor, fullColor)

    /// {0} live sacks, {1} the limit.
    static inline const LocalizedString CountFormat{"UI", "hud.sacks"};

    /// Sets this object on top of `stackAbove`, unless it already sits there.
    void FollowStrip();

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override { _locale.Reset(); }
    void LateFrame() override;

    int32_t _shownCount = -1, _shownMax = -1;
    UiBox* _rect = nullptr;
    Subscription _locale;
};
