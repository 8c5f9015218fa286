// The ambience beds and the scattered one-shots in a small world heard through the loopback device.
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/scene_audio.h"
#include "engine/audio/tone.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "presentation/sound/ambient_scatterer.h"
#include "presentation/sound/ambient_sound_player.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
// Plays short tones in a world of its own and checks clips, volumes, levels and due times rather
// than the rendered samples. The fixture's RunFor keeps game time and sound in step: each pass
// advances the test clock by this much, runs a world frame and renders audio, so a short clip ends
// and frees its source as frames go by. The random seed is set anew for each test, which keeps
// random choices repeatable.
constexpr double FrameSeconds = 0.01;

/// A container of a tone, under a made-up asset id; `seconds` 0 leaves it without a clip.
AssetRef<AudioClipContainer> Container(float hertz, float seconds, float volume = 1) {
    // Shared by all calls and raised for each asset made, so a container and its clip never have
    // the same id, nor do two containers.
    static uint64_t nextId = 1000;
    auto container = std::make_shared<AudioClipContainer>();
    container->volume = volume;
    container->mixerGroup = "Distant";
    if (seconds > 0) container->audioClip = {Tone::Sine(hertz, seconds, 0.3f), "tone", ++nextId};
    return {container, "container", ++nextId};
}

class AmbientSoundTest : public ::testing::Test {
protected:
    AmbientSoundTest() {
        Random::Seed(3);
        auto device = OpenAlDevice::OpenLoopback(Tone::SampleRate);
        // The plain pointer is taken before the device is moved into SceneAudio, which owns it
        // from then on. It may be used only while `audio` lives.
        _loopback = device.get();
        audio = std::make_unique<SceneAudio>(world, std::move(device),
                                             MixerAsset::Load(MARVOLK_CONTENT_DIR "/audio/mixer.json"));
        world.CreateObject("Listener").AddComponent<AudioListener>();
    }
    ~AmbientSoundTest() override { audio.reset(); }

    /// A component made asleep, filled by `fill`, then woken.
    template <typename T>
    T& Make(const std::function<void(T&)>& fill) {
        // Created inactive so that adding the component does not wake it with default settings;
        // activation comes once `fill` has run.
        SceneObject& object =
            world.CreateInactiveObject(std::string(T::StaticTypeName()), world.ActiveScene(), nullptr);
        T& component = object.AddComponent<T>();
        fill(component);
        world.Activate(object);
        return component;
    }
    /// Runs frames and renders what they play, which moves the device's clock.
    void RunFor(double seconds) {
        std::vector<float> out(static_cast<size_t>(FrameSeconds * Tone::SampleRate) * 2);
        // The small margin absorbs rounding. Ten additions of 0.01 come to slightly less than 0.1,
        // so without it RunFor(0.1) would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += FrameSeconds) {
            clock.Advance(FrameSeconds);
            world.RunFrame();
            _loopback->Render(out);
        }
    }

    // Members are destroyed in reverse order, so `audio` goes before the world it was built on,
    // and the clock outlives both.
    TestClock clock;
    World world;
    std::unique_ptr<SceneAudio> audio;

private:
    OpenAlDevice* _loopback = nullptr;
};

/// The clip that each pooled source holds, in pool order.
std::vector<const AudioClip*> Clips(const AmbientScatterer& scatterer) {
    std::vector<const AudioClip*> clips;
    for (const Ref<AudioSource>& source : scatterer.Pool()) clips.push_back(source->clip.Get());
    return clips;
}

TEST_F(AmbientSoundTest, OneClipRepeatsTwoClipsAlternateAndABusyPoolPlaysNothing) {
    const AssetRef<AudioClipContainer> a = Container(300, 0.05f), b = Container(500, 0.05f);
    auto& scatterer = Make<AmbientScatterer>([&](AmbientScatterer& s) {
        // With a single source, the front of the pool is the clip that was fired last.
        s.maxConcurrent = 1;
        s.categories = {{.name = "one", .clips = {a}}, {.name = "two", .clips = {a, b}}};
    });
    std::vector<const AudioClip*> played;
    for (int i = 0; i < 6; ++i) {
        scatterer.FireNow(i < 2 ? "one" : "two");
        played.push_back(Clips(scatterer).front());
        RunFor(0.1);  // the 50 ms clip ends and frees its source
    }
    EXPECT_EQ(played[0], a->audioClip.Get());
    EXPECT_EQ(played[1], a->audioClip.Get());
    // Starts at 3 because played[2] is the first pick from "two" and may well be the clip that
    // "one" has just played, as both categories hold it.
    for (int i = 3; i < 6; ++i) EXPECT_NE(played[i], played[i - 1]) << "two clips take turns";

    const AssetRef<AudioClipContainer> longTone = Container(200, 5);
    scatterer.categories[0].clips = {longTone};
    scatterer.FireNow("one");
    // No frame runs after the long tone starts, so the only source is still taken when this one is
    // fired.
    scatterer.FireNow("two");
    EXPECT_EQ(Clips(scatterer).front(), longTone->audioClip.Get()) << "the one source is busy: nothing else plays";
}

TEST_F(AmbientSoundTest, TheGlobalGapPushesASecondDueCategoryJustPastIt) {
    auto& scatterer = Make<AmbientScatterer>([&](AmbientScatterer& s) {
        s.globalMinGap = 1.5f;
        s.categories = {{.name = "first", .clips = {Container(300, 0.05f)}, .interval = {100, 100}},
                        {.name = "second", .clips = {Container(500, 0.05f)}, .interval = {100, 100}}};
    });
    // Both fall due at the same moment, which leaves the global gap to decide between them. The
    // loop takes references, so the categories themselves are changed.
    for (auto& category : scatterer.categories) category.nextTime = 0.5;
    RunFor(0.6);
    const double fired = Time::Now();
    // The interval is pinned to 100 s, so a next time this far ahead can only come from firing;
    // being pushed by the gap adds a few seconds at most.
    EXPECT_GT(scatterer.categories[0].nextTime, fired + 99) << "the first fired";
    EXPECT_GE(scatterer.categories[1].nextTime, fired - 0.02 + 1.5);
    // A second firing would have put this about 100 s ahead. Staying within 2.25 s shows that the
    // category was put off and not played.
    EXPECT_LE(scatterer.categories[1].nextTime, fired + 1.5 + 0.75);
}

TEST_F(AmbientSoundTest, BadCategoriesAreSurvived) {
    // Empty clip lists, a container without a clip, a missing container, zero intervals, no pool.
    for (int pool : {0, 2}) {
        auto& scatterer = Make<AmbientScatterer>([&](AmbientScatterer& s) {
            s.maxConcurrent = pool;
            // With no gap and zero intervals nothing holds the categories back, so the bad ones
            // keep coming up during the half second below.
            s.globalMinGap = 0;
            s.categories = {{.name = "empty", .interval = {0, 0}},
                            {.name = "broken", .clips = {Container(300, 0), {}}, .interval = {0, 0}},
                            {.name = "fine", .clips = {Container(300, 0.02f)}, .interval = {0, 0}}};
        });
        RunFor(0.5);
        scatterer.FireNow("broken");
        scatterer.FireNow("nothing of that name");
        // Getting this far without a crash is half the test; the pool must also have kept the size
        // asked for, even when that is none.
        EXPECT_EQ(scatterer.Pool().size(), static_cast<size_t>(pool));
    }
}

TEST_F(AmbientSoundTest, ABedFadesToItsLevelAndDriftsOnlyDownwards) {
    struct Case {
        float fadeInSeconds;
        double after;
        float expected;
    };
    // The level moves by one over the fade time each second. With 2 s, going from 1 towards 0.2
    // covers 0.4 in 0.8 s, giving 0.6, and arrives after 1.6 s. With 0 it jumps within one frame.
    // The tolerance of 0.011 allows for about two frames' steps of 0.005.
    for (const Case& c : {Case{2, 1.6, 0.2f}, Case{2, 0.8, 0.6f}, Case{0, 0.01, 0.2f}}) {
        auto& bed = Make<AmbientSoundPlayer>([&](AmbientSoundPlayer& p) {
            p.fadeInSeconds = c.fadeInSeconds;
            p.layers = {{.clip = Container(200, 1, 0.8f), .driftDb = 2.5f, .driftPeriod = 3},
                        {.clip = Container(0, 0)}};
        });
        // Runs a little past the fade-in, so that each case starts from a full level.
        RunFor(c.fadeInSeconds + 0.1);
        ASSERT_FLOAT_EQ(bed.Level(), 1);
        bed.SetLevel(0.2f);
        RunFor(c.after);
        EXPECT_NEAR(bed.Level(), c.expected, 0.011f) << "fade " << c.fadeInSeconds << " after " << c.after;
    }
    auto& bed = Make<AmbientSoundPlayer>([&](AmbientSoundPlayer& p) {
        p.fadeInSeconds = 0;
        p.layers = {{.clip = Container(200, 1, 0.8f), .driftDb = 2.5f, .driftPeriod = 3}};
    });
    float lowest = 1, highest = 0;
    // Four seconds of frames, longer than the drift period of 3 s, so the volume passes through
    // both its lowest and its highest point.
    for (int frame = 0; frame < 400; ++frame) {
        RunFor(FrameSeconds);
        lowest = std::min(lowest, bed.layers[0].source->volume);
        highest = std::max(highest, bed.layers[0].source->volume);
    }
    // A drop of 2.5 dB is a factor of about 0.75, so the container's volume of 0.8 sinks to about
    // 0.6. The upper bound stays at 0.8 because the drift never adds to it.
    EXPECT_NEAR(lowest, 0.8f * std::pow(10.0f, -2.5f / 20), 0.01f);
    EXPECT_NEAR(highest, 0.8f, 0.01f);
    EXPECT_TRUE(bed.layers[0].source->loop);
}
}  // namespace
