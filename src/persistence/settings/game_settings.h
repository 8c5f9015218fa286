// Every option the player can change, as one plain value copied whole wherever it goes: its defaults,
// its valid ranges and how two of them compare.
#pragma once

#include "persistence/settings/comfort_settings.h"
#include "persistence/settings/hud_settings.h"

#include <cstdint>
#include <string>

enum class WindowMode : int32_t { Fullscreen = 0, Borderless = 1, Windowed = 2 };

struct GameSettings {
    static constexpr float SensitivityMin = 0.05f, SensitivityMax = 1;
    static constexpr float GamepadSensitivityMin = 30, GamepadSensitivityMax = 300;
    static constexpr float FovMin = 50, FovMax = 80;
    static constexpr float GammaMin = 0.5f, GammaMax = 1.8f;
    static constexpr float CameraSmoothingMax = 0.5f;
    static constexpr float HudScaleMin = 0.75f, HudScaleMax = 1.5f;
    static constexpr float CrosshairSizeMin = 0.5f, CrosshairSizeMax = 3;
    static constexpr int PeelStrictnessSteps = 2;  ///< Steps per unit of strictness.
    static constexpr float SubtitleSizeMin = 0.8f, SubtitleSizeMax = 1.6f;

    int32_t ResolutionIndex = 0;  ///< Into the service's resolution list.
    int32_t WindowMode = int32_t(::WindowMode::Borderless);
    int32_t QualityIndex = 0;  ///< Into the engine's quality levels.
    bool VSync = true;
    int32_t FpsIndex = 1;  ///< Into the frame-rate options, 30 and 60.
    float MouseSensitivity = 0.25f;
    float GamepadSensitivity = 120;  ///< Look degrees a second at full deflection.
    bool InvertY = false;
    float Fov = 55;             ///< The camera's vertical field of view, degrees.
    float CameraSmoothing = 0;  ///< Seconds.
    float Gamma = 1;
    float MasterVolume = 1;  ///< The volumes are linear, 0 to 1.
    float MusicVolume = 0.35f;
    float SfxVolume = 0.5f;
    float AmbientVolume = 1;
    float VoiceVolume = 0.8f;
    int32_t LocaleIndex = 0;  ///< Into the service's locale list; -1 while there is no list.
    bool InputHints = true;
    float HudScale = 1;
    bool PeelHud = true;
    int32_t CrosshairColor = 0;  ///< Into `HudSettings::CrosshairColors`.
    float CrosshairSize = 1;
    int32_t CrosshairShape = int32_t(::CrosshairShape::Square);
    float PeelStrictness = 0;      ///< 0, 0.5 or 1.
    std::string BindingOverrides;  ///< The input system's binding-override text.
    int32_t CameraShake = int32_t(CameraShakeLevel::Full);
    bool ReduceFlashing = false;
    float SubtitleSize = 1;        ///< Text scale.
    float SubtitleBackground = 0;  ///< Opacity.

    static GameSettings Default() { return {}; }

    bool DisplayEquals(const GameSettings& other) const;
    /// Every field equal; floats within the settings' tolerance.
    bool Equals(const GameSettings& other) const;
    /// Brings every ranged field into its range in place; a value that is not a number takes its default.
    void ClampRanges();
};
