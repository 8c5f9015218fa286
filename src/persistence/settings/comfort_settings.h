// The comfort settings in force: subtitle size and backing, camera shake and reduced flashing.
#pragma once

#include "engine/core/event.h"

#include <cstdint>

enum class CameraShakeLevel : int32_t { Off = 0, Reduced = 1, Full = 2 };

class ComfortSettings {
public:
    static float SubtitleSize() { return s_subtitleSize; }
    /// Clamped into 0.8 to 1.6.
    static void SetSubtitleSize(float value);
    /// Opacity of the box behind subtitles; 0 for none.
    static float SubtitleBackground() { return s_subtitleBackground; }
    /// Clamped into 0 to 1.
    static void SetSubtitleBackground(float value);
    static CameraShakeLevel CameraShake() { return s_cameraShake; }
    static void SetCameraShake(CameraShakeLevel value) { s_cameraShake = value; }
    /// Dims explosion flashes and stops alert blinking.
    static bool ReduceFlashing() { return s_reduceFlashing; }
    static void SetReduceFlashing(bool value) { s_reduceFlashing = value; }
    /// What camera shake is multiplied by: 0 off, 0.35 reduced, else 1.
    static float CameraShakeScale();

    /// Raised for a change of subtitle size or background.
    static Event<>& SubtitleStyleChanged() { return s_subtitleStyleChanged; }

private:
    static inline float s_subtitleSize = 1;
    static inline float s_subtitleBackground = 0;
    static inline CameraShakeLevel s_cameraShake = CameraShakeLevel::Full;
    static inline bool s_reduceFlashing = false;
    static inline Event<> s_subtitleStyleChanged;
};
