/*
 * Stores each setting in static state and announces it to subscribers. A setter first brings its
 * input into range, then compares, stores and raises, so handlers already read the new value.
 */
#include "persistence/settings/hud_settings.h"

#include "persistence/settings/settings_compare.h"

#include <algorithm>

void HudSettings::SetScale(float value) {
    value = std::clamp(value, 0.75f, 1.5f);
    // Comparing after the clamp means that asking for 2 while at 1.5 raises nothing.
    if (SettingsApproximately(value, s_scale)) return;
    s_scale = value;
    s_scaleChanged.Raise(value);
}

void HudSettings::SetPeelHud(bool value) {
    if (value == s_peelHud) return;
    s_peelHud = value;
    s_peelHudChanged.Raise(value);
}

void HudSettings::SetCrosshairColor(int32_t value) {
    // With five colours, 7 becomes 4 and -1 becomes 0; CrosshairIdleColor relies on this when it
    // indexes unchecked.
    value = std::clamp(value, 0, int32_t(CrosshairColors.size()) - 1);
    if (value == s_crosshairColor) return;
    s_crosshairColor = value;
    s_crosshairChanged.Raise();
}

void HudSettings::SetCrosshairSize(float value) {
    value = std::clamp(value, 0.5f, 3.0f);
    if (SettingsApproximately(value, s_crosshairSize)) return;
    s_crosshairSize = value;
    s_crosshairChanged.Raise();
}

void HudSettings::SetCrosshairShape(::CrosshairShape value) {
    if (value == s_crosshairShape) return;
    s_crosshairShape = value;
    s_crosshairChanged.Raise();
}

Color HudSettings::CrosshairIdleColor(float alpha) {
    Color color = CrosshairColors[size_t(s_crosshairColor)].color;
    color.a = alpha;
    return color;
}
