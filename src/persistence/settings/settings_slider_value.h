// The live value beside a settings slider: a percentage, a whole number, two decimals, degrees, or the
// word for a peel strictness. It writes its label only when the value or the language changes.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <limits>
#include <string>

class SettingsSliderValue : public Component {
public:
    enum class Format : int32_t { Percent, NormalizedPercent, Integer, Decimal, Degrees, PeelStrictness };

    Ref<Slider> slider;
    Ref<Text> label;
    Format format = Format::Percent;
    AUTHORED(SettingsSliderValue, slider, label, format)

    /// The "UI" table's key of the word for a strictness: lenient for 0, fair for 0.5, strict from 1 up.
    static const char* StrictnessKey(float value);
    /// The text for `value` in `format`, for the slider `range` (minimum, maximum), in `culture`.
    static std::string Describe(float value, Vec2 range, Format format, const std::string& culture);
    /// The culture of the selected locale; the invariant culture while none is selected.
    static std::string CurrentCulture();

private:
    void Enabled() override;
    void LateFrame() override { Refresh(); }
    void Refresh();

    float _shownValue = std::numeric_limits<float>::quiet_NaN();
    std::string _shownCulture;
};

ENUM_NAMES(SettingsSliderValue::Format, Percent, NormalizedPercent, Integer, Decimal, Degrees, PeelStrictness)
