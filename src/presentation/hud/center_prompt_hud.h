// A short list of input hints in the middle of the screen, shown for one owner at a time on request
// through the event bus: it fades in after a delay and breathes gently while shown. Unscaled time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_group.h"
#include "frame/input/input_glyph_set.h"
#include "frame/ui_events.h"
#include "presentation/hud/input_hint_row.h"

#include <vector>

class CenterPromptHUD : public Component {
public:
    Ref<UiGroup> group;
    AssetRef<Template> rowTemplate;  ///< A row with an `InputHintRow`, made once per index.
    Ref<Transform> container;        ///< Empty: this object.
    AssetRef<InputGlyphSet> glyphs;
    float showDelay = 0.35f, fadeSpeed = 4, pulseDepth = 0.15f, pulseSpeed = 3;
    Vec2 compactPosition{0, -220};
    float compactScale = 0.8f;
    AUTHORED(CenterPromptHUD, group, rowTemplate, container, glyphs, showDelay, fadeSpeed, pulseDepth, pulseSpeed,
             compactPosition, compactScale)

    void OnPrompt(const CenterPromptEvent& event);
    void ApplyLayout(bool compact);
    void Rebuild(const std::vector<InputHint>& hints);
    const std::vector<Ref<InputHintRow>>& Rows() const { return _rows; }

private:
    void Wake() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    std::vector<Ref<InputHintRow>> _rows;
    Vec2 _basePosition{0, 0};
    Vec3 _baseScale{1, 1, 1};
    uint64_t _owner = 0;
    std::vector<InputHint> _hints;
    bool _show = false;
    float _shownFor = 0;
    Subscription _scheme, _locale;
};
