// Sounds made in memory for tests: pure tones and noise.
#pragma once

#include "engine/audio/audio_clip.h"

#include <span>

namespace Tone {
inline constexpr int SampleRate = 48000;

/// A mono sine of `hertz` lasting `seconds`, peaking at `amplitude` of full scale.
ClipPtr Sine(float hertz, float seconds, float amplitude = 0.5f);
/// Mono white noise from a fixed seed.
ClipPtr Noise(float seconds, float amplitude = 0.5f);

/// Root mean square of interleaved samples.
float Rms(std::span<const float> samples);
}  // namespace Tone
