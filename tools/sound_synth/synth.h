// The building blocks of the camp's sounds: a seeded noise source, simple filters, envelopes, and the
// finishing steps that make a loop seamless and keep every clip's peak in bounds.
#pragma once

#include <cstdint>
#include <vector>

namespace Synth {
inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

using Signal = std::vector<float>;

/// A small, fully specified generator, so that every build makes the same bytes.
class Noise {
public:
    explicit Noise(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    /// Uniform in [0, 1).
    double Uniform();
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    /// Uniform white noise in [-1, 1).
    float White() { return static_cast<float>(Uniform() * 2 - 1); }

private:
    uint64_t _state;
};

/// A state-variable filter, tuned per sample so that its cutoff may move.
class Filter {
public:
    enum class Kind { LowPass, BandPass, HighPass };
    Filter(Kind kind, double q) : _kind(kind), _damping(1 / q) {}
    float Run(float in, double hertz);

private:
    Kind _kind;
    double _damping;
    double _low = 0, _band = 0;
};

/// Seconds to a sample count.
size_t Samples(double seconds);
/// A decaying exponential envelope with a short attack: 1 at `attack` seconds, 1/e after `decay` more.
float Decay(double t, double attack, double decay);
/// Adds `part` into `mix` from sample `at`, scaled by `gain`, growing `mix` when needed.
void MixIn(Signal& mix, const Signal& part, size_t at, float gain = 1);
/// Four poles of low-pass at `hertz`, to take the hiss off the top of a noisy sound.
void Soften(Signal& signal, double hertz);
/// Fades in and out over `seconds` at each end, so that a one-shot starts and stops without a click.
void Taper(Signal& signal, double seconds);
/// Folds the last `overlap` seconds over the start with an equal-power crossfade and drops them, so
/// that the end runs on into the start.
void LoopSeamless(Signal& signal, double overlap);
/// Scales the clip so that its peak sits at `peakDb` decibels of full scale.
void Normalise(Signal& signal, double peakDb);
/// Rounds into 16-bit samples.
std::vector<int16_t> ToPcm(const Signal& signal);
}  // namespace Synth
