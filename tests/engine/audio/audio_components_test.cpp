/*
 * Plays audio components inside a running world and judges them by the samples that come out. A
 * looping stove is placed, then `Level` advances the clock, runs world frames and renders the same
 * stretch of time from the loopback device. Tests take one level as a reference, change something
 * and check the ratio, so they need not know absolute loudness. Warnings and errors logged
 * meanwhile collect in `problems`. The last two tests use no fixture: one world has no audio, the
 * other gets the silent device.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/scene_audio.h"
#include "engine/audio/tone.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

namespace {
constexpr double FrameSeconds = 0.01;

AssetRef<AudioClip> Clip(std::shared_ptr<AudioClip> clip) { return {std::move(clip), "tone", 1}; }

/// A world with the game's mixer heard through the loopback device, and a listener at the origin.
class AudioComponentsTest : public ::testing::Test {
protected:
    AudioComponentsTest() {
        // Installed before the device and mixer are made, so that a complaint from opening either
        // is caught too.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) problems.emplace_back(line);
        });
        auto device = OpenAlDevice::OpenLoopback(Tone::SampleRate);
        // Taken before ownership moves into `SceneAudio`; this is the pointer `Level` renders
        // through, and it dangles once `audio` is reset.
        _loopback = device.get();
        audio = std::make_unique<SceneAudio>(world, std::move(device),
                                             MixerAsset::Load(MARVOLK_CONTENT_DIR "/audio/mixer.json"));
        world.CreateObject("Player").AddComponent<AudioListener>();
    }
    ~AudioComponentsTest() override {
        // Torn down by hand while the sink and `problems` still exist. Left to member order,
        // `problems` would be destroyed before `audio`, and a message logged during its teardown
        // would reach a dead vector.
        audio.reset();
        Log::ResetSink();
    }

    /// A stove that hums in a loop, placed at `position`, woken with its fields set.
    AudioSource& Stove(const Vec3& position, const char* group = "Stove") {
        SceneObject& object = world.CreateInactiveObject("Stove", world.ActiveScene(), nullptr);
        object.SetPosition(position);
        auto& source = object.AddComponent<AudioSource>();
        // At 200 Hz a frame of 0.01 s holds two whole cycles, so where a measurement starts does
        // not sway the level.
        source.clip = Clip(Tone::Sine(200, 1.0f, 0.25f));
        source.group = group;
        source.loop = true;
        source.spatialBlend = 1;
        world.Activate(object);
        return source;
    }

    /// The level heard over `seconds` of frames, after two frames to settle.
    float Level(double seconds = 0.2) {
        std::vector<float> out;
        // Two samples per instant, left and right interleaved.
        const size_t frameSamples = static_cast<size_t>(FrameSeconds * Tone::SampleRate) * 2;
        // For 0.2 s this runs 20 + 2 = 22 frames; the first two are rendered but cut off before
        // the level is taken.
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds) + 2; ++frame) {
            clock.Advance(FrameSeconds);
            // Nothing here updates the audio directly, so a source is heard only if the world's
            // own frame drives it.
            world.RunFrame();
            out.resize(out.size() + frameSamples);
            _loopback->Render(std::span(out).last(frameSamples));
        }
        return Tone::Rms(std::span(out).subspan(2 * frameSamples));
    }

    TestClock clock;
    World world;
    std::unique_ptr<SceneAudio> audio;
    std::vector<std::string> problems;

private:
    OpenAlDevice* _loopback = nullptr;
};
}  // namespace

TEST_F(AudioComponentsTest, SourcePlaysOnAwakeFromWhereItsObjectIs) {
    AudioSource& stove = Stove({0, 0, 1});
    const float near = Level();
    EXPECT_GT(near, 0.01f);
    stove.Owner().SetPosition({0, 0, 10});
    // Ten times the distance gives a tenth of the amplitude. Moving the listener to 9 then leaves
    // one metre between them and brings the first level back.
    EXPECT_NEAR(Level() / near, 0.1f, 0.005f);
    world.Find<AudioListener>()->Owner().SetPosition({0, 0, 9});
    EXPECT_NEAR(Level() / near, 1, 0.01f);
    EXPECT_TRUE(problems.empty());
}

TEST_F(AudioComponentsTest, SourceFollowsItsGroupAndItsObjectsFilter) {
    AudioSource& stove = Stove({0, 0, 1});
    const float full = Level();
    audio->System().Mixer().SetFloat("AmbientVolume", -6.0206f);
    EXPECT_NEAR(Level() / full, 0.5f, 0.01f);
    // Released so that the filter is measured against an unattenuated group.
    audio->System().Mixer().ClearFloat("AmbientVolume");

    stove.clip = Clip(Tone::Sine(8000, 1.0f, 0.25f));
    stove.Play();
    const float bright = Level();
    // The filter is added to the object and not handed to the source, which has to find it there.
    // 8000 Hz lies ten times above the cutoff.
    stove.Owner().AddComponent<AudioLowPassFilter>().cutoffFrequency = 800;
    EXPECT_LT(Level() / bright, 0.1f);
}

TEST_F(AudioComponentsTest, DisablingStopsAndEnablingPlaysAgain) {
    AudioSource& stove = Stove({0, 0, 1});
    Level(0.05);
    stove.SetEnabled(false);
    EXPECT_FALSE(stove.IsPlaying());
    EXPECT_EQ(Level(), 0);
    stove.SetEnabled(true);
    EXPECT_GT(Level(), 0.01f);
}

TEST_F(AudioComponentsTest, UnknownGroupIsNamedOnceAndPlaysThroughMaster) {
    Stove({0, 0, 1}, "Attic");
    EXPECT_GT(Level(), 0.01f);
    // One message, although the source stayed in the unknown group for 22 frames.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"Attic\""), std::string::npos);
}

TEST(AudioComponentsWithoutSoundTest, SourceInAWorldWithoutSoundKeepsItsFieldsAndPlaysNothing) {
    World world;
    auto& source = world.CreateObject("Radio").AddComponent<AudioSource>();
    source.clip = Clip(Tone::Sine(440, 1.0f));
    source.Play();
    world.RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST(AudioComponentsWithoutSoundTest, HeadlessGameStartsOnTheSilentDeviceWithTheGameMixer) {
    World world;
    const auto audio = SceneAudio::Start(world, true);
    EXPECT_EQ(SceneAudio::Current(), audio.get());
    EXPECT_EQ(audio->System().Device().Name(), "silent");
    EXPECT_TRUE(audio->System().Mixer().GetFloat("SFXVolume").has_value());

    SceneObject& object = world.CreateInactiveObject("Sack", world.ActiveScene(), nullptr);
    auto& tear = object.AddComponent<AudioSource>();
    tear.clip = Clip(Tone::Noise(0.05f));
    world.Activate(object);
    // No frame has run and `Play` was not called: activation alone started the clip, which was set
    // while the object was inactive.
    EXPECT_TRUE(tear.IsPlaying());
}
