/*
 * Lets the player set gamma on a slider while potato-shaped grey patches show the effect. `Wake`
 * wires the slider and button and dresses the images; `ShowIfNeeded` then copies the current
 * settings into `_pending` and opens the panel. Each slider move applies that copy and recolours
 * the patches, and `Confirm` saves it, closes the panel and calls the caller back.
 */
#include "persistence/settings/gamma_calibration_panel.h"

#include "engine/ui/layout_hint.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "frame/panels/ui_focus.h"
#include "persistence/settings/settings_service.h"
#include "persistence/settings/settings_store.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// How far a point lies inside a wavy ellipse. The cosine and sine terms shift the edge around 1 by
// angle, and the factor 30 fades the value from 1 to 0 over the last 1/30 of radius before that
// edge.
float Body(float p, float q) {
    const float a = std::atan2(q, p), r = std::sqrt(p * p / 0.74f + q * q / 0.4f);
    return std::clamp((1 + 0.08f * std::cos(3 * a) + 0.04f * std::sin(-5 * a) - r) * 30, 0.0f, 1.0f);
}

// Darkens three spots by distance to the nearest: 0.3 within 0.035 of its centre, rising smoothly
// to 1 at about 0.078.
float EyeShade(float p, float q) {
    float d = 1e9f;
    for (const Vec2& eye : {Vec2(-0.4f, 0.12f), Vec2(0.22f, -0.21f), Vec2(0.4f, 0.2f)})
        d = std::min(d, glm::length(Vec2(p, q) - eye));
    const float t = std::clamp((d - 0.035f) * 23, 0.0f, 1.0f), s = 3 * t * t - 2 * t * t * t;
    return 0.3f + 0.7f * s;
}
}  // namespace

bool GammaCalibrationPanel::Needed() { return !SettingsStore::GammaCalibrated(); }

UiImageData GammaCalibrationPanel::PotatoMask() {
    UiImageData image{{PatchPixels, PatchPixels}, std::vector<uint8_t>(size_t(PatchPixels * PatchPixels * 4), 255)};
    for (int y = 0; y < PatchPixels; ++y)
        for (int x = 0; x < PatchPixels; ++x) {
            // Pixel centres mapped to -1 to 1, then turned by about 26 degrees on the next line.
            const float cx = (x + 0.5f) / PatchPixels * 2 - 1, cy = (y + 0.5f) / PatchPixels * 2 - 1;
            const float p = 0.9f * cx + 0.44f * cy, q = 0.9f * cy - 0.44f * cx;
            // Only the alpha byte is written; the colour stays white, so an image's tint shows as
            // it is.
            image.rgba[size_t(y * PatchPixels + x) * 4 + 3] =
                uint8_t(std::nearbyint(Body(p, q) * EyeShade(p, q) * 255));
        }
    return image;
}

// Gamma 1 leaves a level unchanged; level 0.25 at gamma 0.5 gives 0.25 squared, 0.0625. Gamma must
// not be 0.
float GammaCalibrationPanel::PatchGrey(float level, float gamma) {
    return std::pow(std::clamp(level, 0.0f, 1.0f), 1 / gamma);
}

void GammaCalibrationPanel::Wake() {
    if (slider) {
        slider->minValue = GameSettings::GammaMin, slider->maxValue = GameSettings::GammaMax;
        slider->wholeNumbers = false;
        _sliderMoved = slider->onValueChanged.Subscribe([this](float value) { SliderMoved(value); });
    }
    if (continueButton) {
        _confirmed = continueButton->onClick.Subscribe([this] { Confirm(); });
        // The minimum height only raises: a taller button keeps its size, here and in the layout
        // hint.
        if (auto* rect = continueButton->Owner().GetComponent<UiBox>())
            rect->SetSizeDelta({rect->sizeDelta.x, std::max(rect->sizeDelta.y, MinContinueHeight)});
        if (auto* element = continueButton->Owner().GetComponent<LayoutHint>())
            element->preferredHeight = std::max(element->preferredHeight, MinContinueHeight);
    }
    DressPatches();
}

void GammaCalibrationPanel::DressPatches() {
    // Made once and shared by the handle and the patches; if it cannot be made, they keep their
    // own look.
    if (!_potatoPatch) _potatoPatch = Sprite::Create(PotatoMask());
    if (!_potatoPatch) return;
    const auto dress = [this](Image& image) {
        image.SetSprite(_potatoPatch);
        image.SetType(ImageType::Simple);
        image.preserveAspect = true;
    };
    if (Image* handle = slider && slider->handleRect ? slider->handleRect->GetComponent<Image>() : nullptr) {
        dress(*handle);
        handle->SetColor(HandleTint);
    }
    for (const Ref<Image>& patch : patches)
        if (patch) dress(*patch);
}

// When it returns false the panel is hidden and `onDone` is never called, so the caller must carry
// on by itself.
bool GammaCalibrationPanel::ShowIfNeeded(std::function<void()> onDone) {
    SettingsService* service = SettingsService::Instance();
    if (!Needed() || !service || !slider || !continueButton) {
        Owner().SetActive(false);
        return false;
    }
    // A copy of all settings, so that applying or saving the gamma later passes the other options
    // along as they stood on opening.
    _pending = service->Current();
    _onDone = std::move(onDone);
    Owner().SetActive(true);
    slider->SetValue(_pending.Gamma, false);
    RefreshPatches();
    UIFocus::Push(this);
    if (UiEventRouter* events = UiEventRouter::Current(); events && UIFocus::IsSelectable(&continueButton->Owner()))
        events->SetSelected(&continueButton->Owner());
    return true;
}

void GammaCalibrationPanel::Destroyed() { UIFocus::Pop(this); }

void GammaCalibrationPanel::SliderMoved(float value) {
    _pending.Gamma = value;
    if (SettingsService* service = SettingsService::Instance()) service->Apply(_pending, false);
    RefreshPatches();
}

void GammaCalibrationPanel::RefreshPatches() {
    // The shorter list decides: with three patches and two levels, the third patch keeps its
    // colour.
    for (size_t i = 0; i < std::min(patches.size(), patchLevels.size()); ++i) {
        if (!patches[i]) continue;
        const float grey = PatchGrey(patchLevels[i], _pending.Gamma);
        patches[i]->SetColor({grey, grey, grey, patches[i]->color.a});
    }
}

void GammaCalibrationPanel::Confirm() {
    if (SettingsService* service = SettingsService::Instance()) service->Save(_pending, false);
    // The callback is taken out first and run last, after focus is released and the panel hidden,
    // so it runs once and may open the next panel.
    auto done = std::exchange(_onDone, nullptr);
    UIFocus::Pop(this);
    Owner().SetActive(false);
    if (done) done();
}
