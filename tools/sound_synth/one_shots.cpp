// The one-shots, each in several variants: distant creaks, steps on boards, concrete and snow, potatoes
// knocking, a sack tearing, and the chime of a sale.
#include "sounds.h"

#include <cmath>
#include <string>

using namespace Synth;

namespace {
/// Damped resonant modes struck once: timber, a potato, a bell.
Signal Modes(Noise& noise, double seconds, std::initializer_list<std::pair<double, double>> modes, double decay,
             double attack = 0.001) {
    Signal out(Samples(seconds));
    for (auto [hertz, level] : modes) {
        const double detune = noise.Range(0.96, 1.04), phase = noise.Range(0, 2 * Pi);
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            out[i] += static_cast<float>(level * std::sin(2 * Pi * hertz * detune * t + phase)) *
                      Decay(t, attack, decay * 300 / (hertz + 300));
        }
    }
    return out;
}

/// A burst of filtered noise shaped by a decay.
Signal Burst(Noise& noise, double seconds, Filter::Kind kind, double hertz, double decay) {
    Filter filter(kind, 0.8);
    Signal out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = filter.Run(noise.White(), hertz) * Decay(static_cast<double>(i) / SampleRate, 0.003, decay);
    return out;
}

/// Timber straining far away: a slow stick-slip buzz through a wooden body, heard through the cold.
Signal Creak(uint64_t seed) {
    Noise noise(seed);
    Filter body(Filter::Kind::BandPass, 4), distance(Filter::Kind::LowPass, 0.7);
    const double length = noise.Range(0.9, 1.6), from = noise.Range(45, 70), to = from * noise.Range(1.2, 1.8);
    const double resonance = noise.Range(380, 620);
    Signal out(Samples(length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate, u = t / length;
        phase += (from + (to - from) * u + 6 * std::sin(2 * Pi * 3 * t)) / SampleRate;
        const float pulse = (phase - std::floor(phase) < 0.08) ? 1.0f : 0.0f;
        const auto swell = static_cast<float>(std::sin(Pi * u));
        out[i] = distance.Run(body.Run(pulse + 0.2f * noise.White(), resonance), 1400) * swell * swell;
    }
    return out;
}

Signal StepBoards(uint64_t seed) {
    Noise noise(seed);
    Signal out = Modes(noise, 0.35, {{noise.Range(95, 125), 1.0}, {noise.Range(210, 260), 0.4}}, 0.05);
    MixIn(out, Burst(noise, 0.35, Filter::Kind::LowPass, 1300, 0.025), 0, 0.8f);
    MixIn(out, Modes(noise, 0.3, {{noise.Range(520, 700), 0.12}}, 0.08), Samples(0.02));
    return out;
}

Signal StepConcrete(uint64_t seed) {
    Noise noise(seed);
    Signal out = Burst(noise, 0.3, Filter::Kind::BandPass, noise.Range(1500, 2300), 0.02);
    MixIn(out, Burst(noise, 0.3, Filter::Kind::LowPass, 220, 0.03), 0, 1.4f);
    MixIn(out, Burst(noise, 0.2, Filter::Kind::BandPass, noise.Range(2500, 3200), 0.012), Samples(0.05), 0.4f);
    return out;
}

/// Snow packs under the boot: many small grains over a quarter second, darker than a hiss.
Signal StepSnow(uint64_t seed) {
    Noise noise(seed);
    Filter grainTone(Filter::Kind::BandPass, 1.2), soft(Filter::Kind::LowPass, 0.7);
    const double length = noise.Range(0.28, 0.36);
    Signal out(Samples(length + 0.05));
    for (double at = 0; at < length; at += noise.Range(0.002, 0.009)) {
        const double envelope = std::sin(Pi * at / length);
        Signal grain(Samples(0.006));
        const double centre = noise.Range(700, 2600);
        for (size_t i = 0; i < grain.size(); ++i)
            grain[i] =
                grainTone.Run(noise.White(), centre) * Decay(static_cast<double>(i) / SampleRate, 0.0005, 0.0015);
        MixIn(out, grain, Samples(at), static_cast<float>(envelope * noise.Range(0.3, 1)));
    }
    for (float& sample : out) sample = soft.Run(sample, 3500);
    MixIn(out, Burst(noise, 0.2, Filter::Kind::LowPass, 160, 0.04), 0, 0.5f);
    return out;
}

Signal PotatoKnock(uint64_t seed) {
    Noise noise(seed);
    Signal out =
        Modes(noise, 0.25,
              {{noise.Range(260, 340), 1.0}, {noise.Range(620, 760), 0.45}, {noise.Range(1150, 1350), 0.15}}, 0.03);
    MixIn(out, Burst(noise, 0.05, Filter::Kind::LowPass, 900, 0.004), 0, 0.6f);
    return out;
}

/// Jute giving way: a rapid, growing train of fibre snaps that ends when the sack is open.
Signal SackTear(uint64_t seed) {
    Noise noise(seed);
    Filter fibre(Filter::Kind::BandPass, 1.5), soft(Filter::Kind::LowPass, 0.7);
    const double length = 0.85;
    Signal out(Samples(length + 0.1));
    for (double at = 0; at < length; at += noise.Range(0.002, 0.012) * (1.4 - at / length)) {
        const double centre = noise.Range(600, 2400);
        Signal snap(Samples(0.01));
        for (size_t i = 0; i < snap.size(); ++i)
            snap[i] = fibre.Run(noise.White(), centre) * Decay(static_cast<double>(i) / SampleRate, 0.0005, 0.002);
        MixIn(out, snap, Samples(at), static_cast<float>((0.3 + 0.7 * at / length) * noise.Range(0.4, 1)));
    }
    for (float& sample : out) sample = soft.Run(sample, 4000);
    return out;
}

/// The sale: two soft bell notes a fifth apart, from `root` hertz.
Signal SaleChime(uint64_t seed, double root) {
    Noise noise(seed);
    Signal out = Modes(noise, 1.4, {{root, 1.0}, {2 * root, 0.2}, {3 * root, 0.05}}, 0.5, 0.006);
    MixIn(out, Modes(noise, 1.4, {{1.5 * root, 0.9}, {3 * root, 0.15}}, 0.5, 0.006), Samples(0.16));
    return out;
}

/// A refused potato: two dull knocks on the hatch's tin flap, the second lower.
Signal SaleRefused(uint64_t seed) {
    Noise noise(seed);
    Signal out = Modes(noise, 0.3, {{180, 1.0}, {410, 0.5}, {955, 0.2}}, 0.05);
    MixIn(out, Burst(noise, 0.04, Filter::Kind::LowPass, 700, 0.003), 0, 0.5f);
    MixIn(out, Modes(noise, 0.35, {{150, 1.0}, {345, 0.45}, {800, 0.15}}, 0.06), Samples(0.14), 0.8f);
    return out;
}

/// `count` variants from consecutive seeds, softened above `topHz`.
void Variants(std::vector<Sound>& sounds, const std::string& name, int count, uint64_t seed, Signal (*make)(uint64_t),
              double topHz) {
    for (int i = 1; i <= count; ++i) {
        Signal signal = make(seed + static_cast<uint64_t>(i));
        Soften(signal, topHz);
        sounds.push_back({name + "_" + std::to_string(i), std::move(signal)});
    }
}
}  // namespace

std::vector<Sound> OneShots() {
    std::vector<Sound> sounds;
    Variants(sounds, "creak", 4, 100, Creak, 2500);
    Variants(sounds, "step_boards", 4, 200, StepBoards, 3000);
    Variants(sounds, "step_concrete", 4, 300, StepConcrete, 3500);
    Variants(sounds, "step_snow", 4, 400, StepSnow, 5000);
    Variants(sounds, "potato_knock", 4, 500, PotatoKnock, 3500);
    Variants(sounds, "sack_tear", 2, 600, SackTear, 4500);
    sounds.push_back({"sale_chime", SaleChime(700, 660), -4});
    sounds.push_back({"sale_chime_2", SaleChime(701, 587), -4});
    Signal refused = SaleRefused(702);
    Soften(refused, 3000);
    sounds.push_back({"sale_refused", std::move(refused), -6});
    for (Sound& sound : sounds) Taper(sound.signal, 0.004);
    return sounds;
}
