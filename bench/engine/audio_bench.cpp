/*
 * Times the audio system's frame update under one fixed load, once on a silent device and once on
 * an OpenAL loopback device. Both benchmarks pass their device to a shared routine, which builds
 * the mixer and sources untimed and then runs a batch of frames per iteration. A hash of which
 * sources hold a voice shows when a change alters the voice choice.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/tone.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int SourceCount = 64;
constexpr int FramesPerRun = 60;

/// Sixty-four looping sounds around a listener who walks for a second of frames: more sounds than voices,
/// so some give way and come back each frame. An item is one frame.
void RunUpdate(benchmark::State& state, std::unique_ptr<AudioDevice> device) {
    AudioSystem system(std::move(device), MixerAsset::Load(MARVOLK_CONTENT_DIR "/audio/mixer.json"));
    const ClipPtr clip = Tone::Sine(200, 1.0f, 0.25f);
    const MixerGroupId groups[] = {*system.Mixer().FindGroup("Stove"), *system.Mixer().FindGroup("Wind"),
                                   *system.Mixer().FindGroup("Footsteps")};
    // Declared after the system, so the sources are destroyed before the system they refer to.
    std::vector<std::unique_ptr<SoundSource>> sources;
    for (int i = 0; i < SourceCount; ++i) {
        auto& source = *sources.emplace_back(std::make_unique<SoundSource>(system));
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetSpatialBlend(1);
        source.SetGroup(groups[i % 3]);
        // Distances run from 5 for the first source to 28.31 for the last, at angles one radian
        // apart.
        const float radius = 5 + static_cast<float>(i) * 0.37f;
        source.SetPosition({std::cos(static_cast<float>(i)) * radius, 0, std::sin(static_cast<float>(i)) * radius});
        source.Play();
    }
    system.Mixer().TransitionTo("Outdoor", 0);
    uint64_t hash = 0;
    for (auto _ : state) {
        // Restarted for each run of frames, so the counter describes the last run alone.
        hash = 0;
        for (int frame = 0; frame < FramesPerRun; ++frame) {
            // The walk starts again at 0 in each iteration and reaches 29.5 at frame 59.
            const float x = static_cast<float>(frame) * 0.5f;
            system.SetListener({{x, 0, 0}, Math::Euler(0, x * 10), {3, 0, 0}});
            system.Update(1.0f / 60);
            for (const auto& source : sources) hash = hash * 31 + (source->HasVoice() ? 1 : 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * FramesPerRun);
    state.counters["hash"] = static_cast<double>(hash % 1000000);
}
}  // namespace

static void AudioUpdate(benchmark::State& state) { RunUpdate(state, std::make_unique<SilentDevice>()); }
BENCHMARK(AudioUpdate)->Name("Audio/Update");

static void AudioUpdateOpenAl(benchmark::State& state) { RunUpdate(state, OpenAlDevice::OpenLoopback(48000)); }
BENCHMARK(AudioUpdateOpenAl)->Name("Audio/UpdateOpenAl");
