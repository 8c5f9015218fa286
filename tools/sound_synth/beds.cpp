// The looping beds: wind outside and through the walls, the stove, the lamp's hum, the running water.
#include "sounds.h"

#include <cmath>

using namespace Synth;

namespace {
constexpr double Overlap = 1.5;  ///< Seconds folded over the start of a loop.

/// Wind: noise through a band that wanders with slow gusts; `muffled` hears it through timber.
Signal Wind(uint64_t seed, double seconds, bool muffled) {
    Noise noise(seed);
    Filter band(Filter::Kind::BandPass, 0.9), body(Filter::Kind::LowPass, 0.7), wall(Filter::Kind::LowPass, 0.6);
    Signal out(Samples(seconds + Overlap));
    const double g1 = noise.Range(0, 2 * Pi), g2 = noise.Range(0, 2 * Pi);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double gust = 0.5 + 0.3 * std::sin(2 * Pi * t / 7.3 + g1) + 0.2 * std::sin(2 * Pi * t / 2.9 + g2);
        const float white = noise.White();
        float sample = band.Run(white, 260 + 420 * gust) * static_cast<float>(0.4 + 0.6 * gust);
        sample += body.Run(white, 120) * 0.6f;
        if (muffled) sample = wall.Run(sample, 330);
        out[i] = sample;
    }
    Soften(out, muffled ? 900 : 2500);
    LoopSeamless(out, Overlap);
    return out;
}

/// A stove: a low roar of the fire with soft crackles of burning wood.
Signal Stove(uint64_t seed, double seconds) {
    Noise noise(seed);
    Filter roar(Filter::Kind::LowPass, 0.7), crackleTone(Filter::Kind::BandPass, 2.5);
    Signal out(Samples(seconds + Overlap));
    for (float& sample : out) sample = roar.Run(noise.White(), 140) * 1.6f;
    for (double at = noise.Range(0, 0.2); at < seconds + Overlap - 0.1; at += noise.Range(0.05, 0.5)) {
        Signal crackle(Samples(0.04));
        const double centre = noise.Range(900, 2200);
        for (size_t i = 0; i < crackle.size(); ++i)
            crackle[i] =
                crackleTone.Run(noise.White(), centre) * Decay(static_cast<double>(i) / SampleRate, 0.001, 0.006);
        MixIn(out, crackle, Samples(at), static_cast<float>(noise.Range(0.15, 0.6)));
    }
    out.resize(Samples(seconds + Overlap));
    Soften(out, 3000);
    LoopSeamless(out, Overlap);
    return out;
}

/// A lamp's mains hum: 50 Hz and a few soft harmonics, a whole number of cycles long, so that it loops
/// without a crossfade.
Signal LampHum(double seconds) {
    Signal out(Samples(seconds));
    const double levels[] = {1.0, 0.55, 0.3, 0.12, 0.05};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double sample = 0;
        for (int h = 0; h < 5; ++h) sample += levels[h] * std::sin(2 * Pi * 50 * (h + 1) * t);
        out[i] = static_cast<float>(sample);
    }
    return out;
}

/// Water running down a channel: a broad wash with many small bubbles rising in pitch.
Signal Water(uint64_t seed, double seconds) {
    Noise noise(seed);
    Filter wash(Filter::Kind::BandPass, 0.8), soft(Filter::Kind::LowPass, 0.7);
    Signal out(Samples(seconds + Overlap));
    for (float& sample : out) sample = soft.Run(wash.Run(noise.White(), 700), 2400) * 0.8f;
    for (double at = 0; at < seconds + Overlap - 0.1; at += noise.Range(0.01, 0.06)) {
        const double start = noise.Range(300, 900), rise = noise.Range(1.5, 4), life = noise.Range(0.015, 0.05);
        Signal bubble(Samples(life * 3));
        double phase = 0;
        for (size_t i = 0; i < bubble.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            phase += 2 * Pi * start * (1 + rise * t / life * 0.3) / SampleRate;
            bubble[i] = static_cast<float>(std::sin(phase)) * Decay(t, 0.002, life);
        }
        MixIn(out, bubble, Samples(at), static_cast<float>(noise.Range(0.02, 0.12)));
    }
    out.resize(Samples(seconds + Overlap));
    Soften(out, 3200);
    LoopSeamless(out, Overlap);
    return out;
}
}  // namespace

std::vector<Sound> Beds() {
    return {{"wind_outdoor", Wind(1, 12, false), -3},
            {"wind_indoor", Wind(2, 12, true), -3},
            {"stove", Stove(3, 9), -3},
            {"lamp_hum", LampHum(4), -3},
            {"water", Water(5, 8), -3}};
}
