/*
 * Generates, filters and shapes sounds as plain vectors of float samples at SampleRate. Noise and
 * Filter carry state from one sample to the next, so the order of calls decides the result; the
 * other functions keep nothing between calls.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace Synth {
double Noise::Uniform() {
    // xorshift64*: small, fast, and the same on every platform.
    _state ^= _state >> 12;
    // A state of zero would stay zero through all three shifts.
    _state ^= _state << 25;
    _state ^= _state >> 27;
    // The top 53 bits fill a double's mantissa exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>((_state * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

float Filter::Run(float in, double hertz) {
    // The upper clamp, 7350 Hz, gives 2 * sin(Pi / 6) = 1, the largest f can be.
    const double f = 2 * std::sin(Pi * std::clamp(hertz, 10.0, SampleRate / 6.0) / SampleRate);
    const double high = in - _low - _damping * _band;
    _band += f * high;
    // Takes the band value just updated, while `high` used the old one; swapping the steps changes
    // the filter.
    _low += f * _band;
    switch (_kind) {
        case Kind::LowPass: return static_cast<float>(_low);
        case Kind::BandPass: return static_cast<float>(_band);
        case Kind::HighPass: return static_cast<float>(high);
    }
    return 0;
}

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

float Decay(double t, double attack, double decay) {
    if (t < 0) return 0;
    // With an attack of 0 this branch is not reached, so nothing divides by zero.
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

void MixIn(Signal& mix, const Signal& part, size_t at, float gain) {
    if (mix.size() < at + part.size()) mix.resize(at + part.size(), 0);
    for (size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i] * gain;
}

void Soften(Signal& signal, double hertz) {
    // These two Q values make the pair a fourth-order Butterworth, flat below the cutoff.
    Filter first(Filter::Kind::LowPass, 0.54), second(Filter::Kind::LowPass, 1.31);
    for (float& sample : signal) sample = second.Run(first.Run(sample, hertz), hertz);
}

void Taper(Signal& signal, double seconds) {
    const size_t n = std::min(Samples(seconds), signal.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float gain = static_cast<float>(0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / n));
        signal[i] *= gain;
        signal[signal.size() - 1 - i] *= gain;
    }
}

void LoopSeamless(Signal& signal, double overlap) {
    // At most half the signal is folded, so the tail being read is never a sample already
    // overwritten.
    const size_t n = std::min(Samples(overlap), signal.size() / 2);
    const size_t length = signal.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / n;
        const auto in = static_cast<float>(std::sin(0.5 * Pi * t));
        const auto out = static_cast<float>(std::cos(0.5 * Pi * t));
        // Sample `length` used to follow the last one kept, so the loop's start carries on from
        // its end. Squared gains add up to 1, which holds the loudness of noise steady.
        signal[i] = signal[i] * in + signal[length + i] * out;
    }
    signal.resize(length);
}

void Normalise(Signal& signal, double peakDb) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    // Silence has no peak to divide by and stays as it is.
    if (peak <= 0) return;
    const auto gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
    for (float& sample : signal) sample *= gain;
}

std::vector<int16_t> ToPcm(const Signal& signal) {
    std::vector<int16_t> pcm(signal.size());
    for (size_t i = 0; i < signal.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767));
    return pcm;
}
}  // namespace Synth
