/*
 * Derives the canvas size from base values captured once in Wake, so repeated changes never
 * compound. Enabling subscribes and applies the current setting at once; disabling unsubscribes
 * and applies 1, which restores the base.
 */
#include "persistence/settings/hud_scale.h"

#include "persistence/settings/hud_settings.h"

#include <algorithm>

void HudScale::Wake() {
    if (!scaler) scaler = GetComponent<Canvas>();
    if (Canvas* canvas = scaler.Get()) {
        _baseReference = canvas->referenceResolution;
        _baseScaleFactor = canvas->scaleFactor;
    }
}

void HudScale::Enabled() {
    _scaleChanged = HudSettings::ScaleChanged().Subscribe([this](float scale) { ApplyScale(scale); });
    ApplyScale(HudSettings::Scale());
}

void HudScale::Disabled() {
    _scaleChanged.Reset();
    ApplyScale(1);
}

void HudScale::ApplyScale(float scale) {
    Canvas* canvas = scaler.Get();
    if (!canvas) return;
    if (canvas->scaleWithScreen) {
        // A 1280 by 720 reference at scale 1.25 becomes 1024 by 576.
        canvas->SetReferenceResolution(_baseReference / std::max(scale, 0.01f));
    } else {
        canvas->SetScaleFactor(_baseScaleFactor * scale);
    }
}
