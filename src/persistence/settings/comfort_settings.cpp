/*
 * Setters clamp, then store and raise the shared style event only for a real change.
 */
#include "persistence/settings/comfort_settings.h"

#include "persistence/settings/settings_compare.h"

#include <algorithm>

void ComfortSettings::SetSubtitleSize(float value) {
    value = std::clamp(value, 0.8f, 1.6f);
    // Compared after the clamp, so asking for 2 when the size is already 1.6 raises nothing.
    if (SettingsApproximately(value, s_subtitleSize)) return;
    s_subtitleSize = value;
    s_subtitleStyleChanged.Raise();
}

void ComfortSettings::SetSubtitleBackground(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (SettingsApproximately(value, s_subtitleBackground)) return;
    s_subtitleBackground = value;
    s_subtitleStyleChanged.Raise();
}

float ComfortSettings::CameraShakeScale() {
    switch (s_cameraShake) {
        case CameraShakeLevel::Off: return 0;
        case CameraShakeLevel::Reduced: return 0.35f;
        // Full, and any number outside the enum.
        default: return 1;
    }
}
