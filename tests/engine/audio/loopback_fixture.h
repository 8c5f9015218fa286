// Sound played through OpenAL's loopback device and measured as it would leave the speakers.
#pragma once

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/tone.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class LoopbackTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 0.01f;  ///< One game frame: a hundredth of a second.

    void SetUp() override { Open(OpenAlDevice::DefaultVoices); }

    /// Starts again on a device with `voices` voices and the game's mixer.
    void Open(int voices) {
        _sources.clear();
        system.reset();
        auto device = OpenAlDevice::OpenLoopback(Tone::SampleRate, voices);
        ASSERT_NE(device, nullptr);
        loopback = device.get();
        system =
            std::make_unique<AudioSystem>(std::move(device), MixerAsset::Load(MARVOLK_CONTENT_DIR "/audio/mixer.json"));
    }

    /// A source of the game's mixer group `group` playing `clip` in a loop.
    SoundSource& Play(const ClipPtr& clip, std::string_view group = "SFX", Vec3 position = {}, float blend = 0) {
        auto& source = *_sources.emplace_back(std::make_unique<SoundSource>(*system));
        source.SetClip(clip);
        source.SetGroup(*system->Mixer().FindGroup(group));
        source.SetPosition(position);
        source.SetSpatialBlend(blend);
        source.SetLoop(true);
        source.Play();
        return source;
    }

    /// Runs frames for `seconds` and returns what came out, stereo interleaved.
    std::vector<float> Run(float seconds) {
        std::vector<float> out;
        const size_t frameSamples = static_cast<size_t>(FrameSeconds * Tone::SampleRate) * 2;
        for (float elapsed = 0; elapsed < seconds - 1e-4f; elapsed += FrameSeconds) {
            system->Update(FrameSeconds);
            out.resize(out.size() + frameSamples);
            loopback->Render(std::span(out).last(frameSamples));
        }
        return out;
    }

    /// The level heard over `seconds`, after a settling frame so that the device's own ramps are done.
    float Level(float seconds = 0.2f) {
        Run(FrameSeconds * 2);
        return Tone::Rms(Run(seconds));
    }

    std::unique_ptr<AudioSystem> system;
    OpenAlDevice* loopback = nullptr;

private:
    std::vector<std::unique_ptr<SoundSource>> _sources;
};
