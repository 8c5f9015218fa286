/*
 * Turns a slider's value into label text in the chosen format and language. Refresh runs after
 * each frame, compares the value and culture with those last shown, and calls Describe only on a
 * difference.
 */
#include "persistence/settings/settings_slider_value.h"

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/locale/number_format.h"
#include "frame/loc.h"
#include "persistence/settings/game_settings.h"

#include <cmath>

namespace {
/// Halves go to the even neighbour.
int64_t RoundEven(float value) { return int64_t(std::nearbyint(value)); }
}  // namespace

const char* SettingsSliderValue::StrictnessKey(float value) {
    // By the record's steps, so that each stored strictness (0, 0.5, 1) has a word of its own; the 2
    // shown on a Hard shift is the strictest.
    switch (RoundEven(value * GameSettings::PeelStrictnessSteps)) {
        case 0: return "settings.strictness.lenient";
        case 1: return "settings.strictness.fair";
        default: return "settings.strictness.strict";
    }
}

std::string SettingsSliderValue::CurrentCulture() { return Localization::Main().SelectedLocale(); }

std::string SettingsSliderValue::Describe(float value, Vec2 range, Format format, const std::string& culture) {
    switch (format) {
        case Format::Percent: return NumberFormat::Format(value, "P0", culture);
        // The share of the slider's range: on a slider from 50 to 150, the value 75 shows as 25
        // percent.
        case Format::NormalizedPercent:
            return NumberFormat::Format(Math::InverseLerp(range.x, range.y, value), "P0", culture);
        // Whole numbers round halves to even, so 2.5 shows 2 and 3.5 shows 4.
        case Format::Integer: return NumberFormat::Format(RoundEven(value), "D", culture);
        case Format::Decimal: return NumberFormat::Format(value, "0.00", culture);
        case Format::Degrees: return NumberFormat::Format(RoundEven(value), "D", culture) + "°";
        case Format::PeelStrictness: return Loc::Named(StrictnessKey(value), "");
    }
    return NumberFormat::Format(value, "G", culture);
}

void SettingsSliderValue::Enabled() {
    // NaN equals nothing, itself included, so the next Refresh writes the label even if the value
    // is unchanged.
    _shownValue = std::numeric_limits<float>::quiet_NaN();
    Refresh();
}

void SettingsSliderValue::Refresh() {
    if (!slider || !label) return;
    const float value = slider->Value();
    std::string culture = CurrentCulture();
    if (value == _shownValue && culture == _shownCulture) return;
    _shownValue = value;
    // The culture is moved from here on, so the call below must read _shownCulture.
    _shownCulture = std::move(culture);
    label->SetText(Describe(value, {slider->minValue, slider->maxValue}, format, _shownCulture));
}
