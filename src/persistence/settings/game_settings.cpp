/*
 * Compares settings values and brings them into range. Equality splits the fields in two:
 * `ExactFields` must match exactly, while `FloatFields` may differ by the settings' tolerance. A
 * field missing from both lists would change without `Equals` noticing.
 */
#include "persistence/settings/game_settings.h"

#include "persistence/settings/settings_compare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {
/// NaN passes every comparison, so it would slip through a clamp: it takes the default instead.
void ClampFloat(float& value, float low, float high, float fallback) {
    // Infinities need no special case: they clamp to the nearer bound.
    value = std::isnan(value) ? fallback : std::clamp(value, low, high);
}

// The tuple holds references into `s`, so it must not outlive it.
auto ExactFields(const GameSettings& s) {
    return std::tie(s.ResolutionIndex, s.WindowMode, s.QualityIndex, s.VSync, s.FpsIndex, s.InvertY, s.LocaleIndex,
                    s.InputHints, s.PeelHud, s.CrosshairColor, s.CrosshairShape, s.BindingOverrides, s.CameraShake,
                    s.ReduceFlashing);
}

auto FloatFields(const GameSettings& s) {
    return std::array{s.MouseSensitivity,
                      s.GamepadSensitivity,
                      s.Fov,
                      s.CameraSmoothing,
                      s.Gamma,
                      s.MasterVolume,
                      s.MusicVolume,
                      s.SfxVolume,
                      s.AmbientVolume,
                      s.VoiceVolume,
                      s.HudScale,
                      s.CrosshairSize,
                      s.PeelStrictness,
                      s.SubtitleSize,
                      s.SubtitleBackground};
}

// Rounds to the nearest step, with 2 steps per unit: 0.3 becomes 0.6 steps, rounds to 1 and gives
// 0.5, while 0.2 gives 0. NaN and negative values give 0, and anything above 1 gives 1.
float StepStrictness(float value) {
    if (std::isnan(value) || value < 0) return 0;
    const float steps = float(GameSettings::PeelStrictnessSteps);
    return std::nearbyint(std::min(value, 1.0f) * steps) / steps;
}
}  // namespace

// Covers resolution and window mode alone; a change of VSync or quality still counts as the same
// display.
bool GameSettings::DisplayEquals(const GameSettings& other) const {
    return ResolutionIndex == other.ResolutionIndex && WindowMode == other.WindowMode;
}

bool GameSettings::Equals(const GameSettings& other) const {
    if (ExactFields(*this) != ExactFields(other)) return false;
    const auto mine = FloatFields(*this), theirs = FloatFields(other);
    for (size_t i = 0; i < mine.size(); ++i)
        if (!SettingsApproximately(mine[i], theirs[i])) return false;
    return true;
}

// The resolution, quality, frame-rate and locale indices pass through unchanged, since the lists
// they point into are not held here.
void GameSettings::ClampRanges() {
    const GameSettings defaults;
    ClampFloat(MouseSensitivity, SensitivityMin, SensitivityMax, defaults.MouseSensitivity);
    ClampFloat(GamepadSensitivity, GamepadSensitivityMin, GamepadSensitivityMax, defaults.GamepadSensitivity);
    ClampFloat(Fov, FovMin, FovMax, defaults.Fov);
    ClampFloat(CameraSmoothing, 0, CameraSmoothingMax, defaults.CameraSmoothing);
    ClampFloat(Gamma, GammaMin, GammaMax, defaults.Gamma);
    // The pairs carry pointers to the fields, so the loop writes into this object and not into
    // copies.
    for (auto [volume, fallback] : {std::pair{&MasterVolume, defaults.MasterVolume},
                                    {&MusicVolume, defaults.MusicVolume},
                                    {&SfxVolume, defaults.SfxVolume},
                                    {&AmbientVolume, defaults.AmbientVolume},
                                    {&VoiceVolume, defaults.VoiceVolume}})
        ClampFloat(*volume, 0, 1, fallback);
    ClampFloat(HudScale, HudScaleMin, HudScaleMax, defaults.HudScale);
    // The colour list must not be empty, as a clamp needs its upper bound at or above its lower.
    CrosshairColor = std::clamp(CrosshairColor, 0, int32_t(HudSettings::CrosshairColors.size()) - 1);
    ClampFloat(CrosshairSize, CrosshairSizeMin, CrosshairSizeMax, defaults.CrosshairSize);
    // Any positive number becomes 1 and the rest 0: 7 gives 1, -2 gives 0.
    CrosshairShape = CrosshairShape > 0 ? 1 : 0;
    WindowMode = std::clamp(WindowMode, 0, 2);
    CameraShake = std::clamp(CameraShake, 0, 2);
    ClampFloat(SubtitleSize, SubtitleSizeMin, SubtitleSizeMax, defaults.SubtitleSize);
    ClampFloat(SubtitleBackground, 0, 1, defaults.SubtitleBackground);
    PeelStrictness = StepStrictness(PeelStrictness);
}
