// Sounds made in memory for tests and benchmarks: pure tones and noise. Header only, since the
// benchmarks build without the tests' sources.
#pragma once

#include "engine/audio/audio_clip.h"

#include <cmath>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace Tone {
inline constexpr int SampleRate = 48000;

/// A mono sine of `hertz` lasting `seconds`, peaking at `amplitude` of full scale.
inline std::shared_ptr<AudioClip> Sine(float hertz, float seconds, float amplitude = 0.5f) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * 3.14159265358979 * hertz * static_cast<double>(i) / SampleRate;
        samples[i] = static_cast<int16_t>(std::lround(32767 * amplitude * std::sin(phase)));
    }
    return std::make_shared<AudioClip>("sine " + std::to_string(hertz), std::move(samples), 1, SampleRate);
}

/// Mono white noise from a fixed seed.
inline std::shared_ptr<AudioClip> Noise(float seconds, float amplitude = 0.5f) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-amplitude, amplitude);
    std::vector<int16_t> samples(static_cast<size_t>(seconds * SampleRate));
    for (int16_t& sample : samples) sample = static_cast<int16_t>(std::lround(32767 * spread(random)));
    return std::make_shared<AudioClip>("noise", std::move(samples), 1, SampleRate);
}

/// Root mean square of interleaved samples.
inline float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}
}  // namespace Tone
