// Reads the settings record from the preference store and writes it back, under keys that begin
// "Settings.". Bools sit as the integers 1 and 0, the locale as its code. A stored value of the wrong
// type, or a number that is not finite, reads as missing.
#pragma once

#include "engine/core/math.h"
#include "persistence/settings/game_settings.h"

#include <string>
#include <string_view>
#include <vector>

/// What the screen is at start-up, for the fallbacks of a first start.
struct ScreenState {
    IVec2 size{1280, 720};
    WindowMode mode = WindowMode::Windowed;
};

class SettingsStore {
public:
    static constexpr std::string_view KeyResolutionIndex = "Settings.ResolutionIndex";
    static constexpr std::string_view KeyWindowMode = "Settings.WindowMode";
    static constexpr std::string_view KeyQualityIndex = "Settings.QualityIndex";
    static constexpr std::string_view KeyVSync = "Settings.VSync";
    static constexpr std::string_view KeyFpsIndex = "Settings.FpsIndex";
    static constexpr std::string_view KeyMouseSensitivity = "Settings.MouseSensitivity";
    static constexpr std::string_view KeyGamepadSensitivity = "Settings.GamepadSensitivity";
    static constexpr std::string_view KeyInvertY = "Settings.InvertY";
    static constexpr std::string_view KeyFov = "Settings.FOV";
    static constexpr std::string_view KeyCameraSmoothing = "Settings.CameraSmoothing";
    static constexpr std::string_view KeyGamma = "Settings.Gamma";
    static constexpr std::string_view KeyMasterVolume = "Settings.MasterVolume";
    static constexpr std::string_view KeyMusicVolume = "Settings.MusicVolume";
    static constexpr std::string_view KeySfxVolume = "Settings.SfxVolume";
    static constexpr std::string_view KeyAmbientVolume = "Settings.AmbientVolume";
    static constexpr std::string_view KeyVoiceVolume = "Settings.VoiceVolume";
    static constexpr std::string_view KeyLocale = "Settings.Locale";
    static constexpr std::string_view KeyInputHints = "Settings.InputHints";
    static constexpr std::string_view KeyHudScale = "Settings.HudScale";
    static constexpr std::string_view KeyPeelHud = "Settings.PeelHud";
    static constexpr std::string_view KeyCrosshairColor = "Settings.CrosshairColor";
    static constexpr std::string_view KeyCrosshairSize = "Settings.CrosshairSize";
    static constexpr std::string_view KeyCrosshairShape = "Settings.CrosshairShape";
    static constexpr std::string_view KeyPeelStrictness = "Settings.PeelStrictness";
    static constexpr std::string_view KeyBindingOverrides = "Settings.BindingOverrides";
    static constexpr std::string_view KeyCameraShake = "Settings.CameraShake";
    static constexpr std::string_view KeyReduceFlashing = "Settings.ReduceFlashing";
    static constexpr std::string_view KeySubtitleSize = "Settings.SubtitleSize";
    static constexpr std::string_view KeySubtitleBackground = "Settings.SubtitleBackground";
    /// Written by older versions as 1 or 0; read when no window mode is stored, never written.
    static constexpr std::string_view KeyFullscreen = "Settings.Fullscreen";
    /// The language of a first start.
    static constexpr std::string_view AndroidDefaultLocale = "zh-Hans";

    /// The stored record, clamped; what is missing takes its fallback.
    static GameSettings Load(const std::vector<IVec2>& resolutions, const std::vector<std::string>& locales,
                             const ScreenState& screen);
    /// Writes the record and flushes the store. The display keys only with `includeDisplay`; the locale
    /// only when `LocaleIndex` lies in `locales`.
    static void Save(const GameSettings& settings, bool includeDisplay, const std::vector<std::string>& locales);

    /// The stored locale, else "zh-Hans", else the selected one; -1 without locales.
    static int32_t ResolveLocaleIndex(const std::vector<std::string>& locales);
    /// Whether a brightness was ever stored.
    static bool GammaCalibrated();
    static int32_t LegacyWindowMode(WindowMode screenMode);
    static int32_t FindClosestResolutionIndex(const std::vector<IVec2>& resolutions, int32_t width, int32_t height);
    /// The level named "Potato", else the level in force.
    static int32_t DefaultQualityForVram();

    static bool LoadBool(std::string_view key, bool fallback);
    static void SaveBool(std::string_view key, bool value);
    /// A finite stored number, else `fallback`.
    static float LoadFloat(std::string_view key, float fallback);
};
