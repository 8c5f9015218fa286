// A hint row that stays on screen for one action, the button's glyph and a label, at a fixed alpha
// while the player keeps input hints switched on. It follows the control scheme and the language.
#pragma once

#include "engine/core/event.h"
#include "engine/locale/localized_string.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_group.h"
#include "frame/input/input_action_reference.h"
#include "frame/input/input_glyph_set.h"
#include "presentation/hud/input_hint_row.h"

class StandingInputHint : public Component {
public:
    AssetRef<InputGlyphSet> glyphs;  ///< Optional: without it the row shows key text.
    InputActionReference action;
    LocalizedString label;
    Ref<InputHintRow> row;  ///< Empty: the row on this object.
    float visibleAlpha = 0.7f;
    AUTHORED(StandingInputHint, glyphs, action, label, row, visibleAlpha)

    void Refresh();
    void OnHintsEnabledChanged(bool enabled);
    /// False only for the journal hint in the shift itself, where the journal has its own button.
    bool IsAvailable() const;

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override { _subscriptions.Clear(); }

    Ref<UiGroup> _group;
    Subscriptions _subscriptions;
};
