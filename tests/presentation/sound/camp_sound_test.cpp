// The camp heard through OpenAL's loopback device while the listener walks from the office to the yard.
#include "engine/audio/audio_mixer_volumes.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/scene_audio.h"
#include "engine/audio/tone.h"
#include "engine/core/random.h"
#include "engine/scene/content_files.h"
#include "frame/player/player_zone_tracker.h"
#include "frame/player/zone_volume.h"
#include "presentation/sound/ambient_scatterer.h"
#include "presentation/sound/zone_ambience.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Moves the listener through the camp, renders each game frame's sound from the loopback device
// into `heard`, and judges the recording by level and brightness. Hear advances game and device in
// step; Last and LargestStepDb read back from the end of the recording, so a measurement has to
// come right after the Hear it is about. Walk supplies the route, and a Hear without a place
// leaves the listener where it stood. In this constant the division comes before the doubling,
// which keeps the count even, so slices hold whole left and right pairs.
constexpr size_t FrameSamples = Tone::SampleRate / 60 * 2;  ///< One frame of stereo at 60 frames a second.

/// The root-mean-square frequency of a stereo stretch in hertz: how bright it sounds.
float Brightness(std::span<const float> samples) {
    // For a sine of frequency f, successive samples of one channel differ by about
    // 2*pi*f/SampleRate times its amplitude. The root of slope over level, scaled by
    // SampleRate/(2*pi), therefore gives back f.
    double level = 0, slope = 0;
    // Starts at 2 and looks back 2 because the channels are interleaved; one step back would
    // compare left with right.
    for (size_t i = 2; i < samples.size(); ++i) {
        level += static_cast<double>(samples[i]) * samples[i];
        const double d = samples[i] - samples[i - 2];
        slope += d * d;
    }
    // The floor of 1e-12 makes digital silence read as 0 Hz rather than 0/0.
    return static_cast<float>(std::sqrt(slope / std::max(level, 1e-12)) * Tone::SampleRate / (2 * std::numbers::pi));
}

class CampSoundTest : public GameTest {
protected:
    explicit CampSoundTest(int voices = OpenAlDevice::DefaultVoices) {
        auto device = OpenAlDevice::OpenLoopback(Tone::SampleRate, voices);
        // The raw pointer is taken before the device moves into SceneAudio, which owns it from
        // then on, so it is usable only while `audio` lives.
        _loopback = device.get();
        audio = std::make_unique<SceneAudio>(TheWorld(), std::move(device),
                                             MixerAsset::Load(ContentFiles::Resolve("audio/mixer.json").string()));
    }
    // Runs before the GameTest base is destroyed, so the SceneAudio built on TheWorld() goes
    // first.
    ~CampSoundTest() override { audio.reset(); }

    void SetUp() override {
        // Seeded before the game starts, so that random draws made during the start already come
        // from the fixed sequence.
        Random::Seed(14);
        StartGame();
        listener = FindObject("Player");
        // Only the wind is measured: the rooms' own beds and the creaks stay out of the mix.
        FindObject("Ambience/Stove")->SetActive(false);
        FindObject("Ambience/Hall beds")->SetActive(false);
        Find<AmbientScatterer>("Ambience/Distant creaks").categories.front().muted = true;
    }

    /// Runs frames for `seconds` while `place` gives the listener's position at each moment, and
    /// keeps what came out.
    void Hear(double seconds, const std::function<Vec3(double)>& place = {}) {
        // `t` starts at 0 in each call; a later call that should begin further along the route
        // adds an offset, as Walk(t + 10) does.
        for (double t = 0; t < seconds; t += FrameSeconds) {
            if (place) listener->SetPosition(place(t));
            RunFrames(1);
            // One block per game frame keeps sound time and game time together. The resize may
            // move the buffer, so a span from Last must not be kept across a Hear.
            heard.resize(heard.size() + FrameSamples);
            _loopback->Render(std::span(heard).last(FrameSamples));
        }
    }
    /// The last `seconds` heard.
    std::span<const float> Last(double seconds) const {
        // At least this much must have been heard already. Part frames are cut off: 0.2 s gives 12
        // frames.
        return std::span(heard).last(static_cast<size_t>(seconds * 60) * FrameSamples);
    }
    /// The largest level change between two neighbouring quarter seconds of the last `seconds`, in dB.
    float LargestStepDb(double seconds) const {
        const std::span<const float> stretch = Last(seconds);
        const size_t window = FrameSamples * 15;
        float largest = 0, previous = 0;
        // Each window is 15 frames, a quarter second, so 10 s give 40 windows and 39 comparisons;
        // a shorter remainder at the end is left out.
        for (size_t at = 0; at + window <= stretch.size(); at += window) {
            const float level = Tone::Rms(stretch.subspan(at, window));
            // A window that falls silent after a sounding one gives an infinite step, which fails
            // an upper limit as it should.
            if (at > 0) largest = std::max(largest, std::abs(20 * std::log10(level / previous)));
            previous = level;
        }
        return largest;
    }

    std::unique_ptr<SceneAudio> audio;
    SceneObject* listener = nullptr;
    std::vector<float> heard;

private:
    OpenAlDevice* _loopback = nullptr;
};

/// From the office desk through the doorway and the hall, out of the yard shutter, at 3 m/s.
Vec3 Walk(double t) {
    // The legs are about 2.55, 2.33, 4.5 and 3 m, 12.4 m in all, so the walk lasts some 4.1 s and
    // later times stay at the yard end.
    const std::vector<Vec3> path = {{0, 0, 4}, {2.5f, 0, 3.5f}, {4.6f, 0, 4.5f}, {4.6f, 0, 9}, {4.6f, 0, 12}};
    float left = static_cast<float>(t) * 3;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = glm::length(path[i] - path[i - 1]);
        // At t = 1 there are 3 m to go: the first leg takes 2.55, and the point lies 0.45 m into
        // the second.
        if (left <= length) return path[i - 1] + (path[i] - path[i - 1]) * (left / length);
        left -= length;
    }
    return path.back();
}

TEST_F(CampSoundTest, WalkingOutTheWindRisesAndOpensUpWithoutAStep) {
    // Standing still for 4 s and measuring the last 2 leaves the first half for the mix to settle.
    Hear(4, [](double) { return Walk(0); });
    ASSERT_EQ(PlayerZoneTracker::CurrentId(), "office");
    const float indoorLevel = Tone::Rms(Last(2)), indoorBright = Brightness(Last(2));
    // The walk is over after about 4.1 s, so the last 2 s are heard standing in the yard, while
    // the 10 s given to LargestStepDb take in the whole way out.
    Hear(10, Walk);
    ASSERT_EQ(PlayerZoneTracker::CurrentId(), "yard");
    const float outdoorLevel = Tone::Rms(Last(2)), outdoorBright = Brightness(Last(2));
    const float stepDb = LargestStepDb(10);
    std::printf(
        "wind: office rms %.4f at %.0f Hz; yard rms %.4f at %.0f Hz; largest step between quarter seconds %.2f dB\n",
        indoorLevel, indoorBright, outdoorLevel, outdoorBright, stepDb);
    EXPECT_GT(indoorLevel, 0.001f) << "the wind is heard through the walls";
    EXPECT_GT(outdoorLevel, indoorLevel * 2) << "louder outside";
    EXPECT_GT(outdoorBright, indoorBright * 1.5f) << "no longer muffled";
    // The whole rise is about 16 dB; a change that snapped would show most of it in one stretch.
    EXPECT_LT(stepDb, 6) << "the change is a sweep, not a step";
    EXPECT_LT(outdoorLevel, 0.35f) << "quiet";
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(CampSoundTest, PausingSilencesTheYardAndTheAmbientSliderScalesIt) {
    Hear(8, [](double t) { return Walk(t + 10); });
    // The wind gusts, so the two settings take turns in short stretches.
    double full = 0, half = 0;
    for (int turn = 0; turn < 10; ++turn) {
        // Even turns play at full and odd turns at half, five of each, which is why the sums are
        // divided by 5 below.
        AudioMixerVolumes::Set(&audio->System().Mixer(), AudioMixerVolumes::AmbientParam, turn % 2 ? 0.5f : 1);
        Hear(0.25);
        (turn % 2 ? half : full) += Tone::Rms(Last(0.2));
    }
    AudioMixerVolumes::Set(&audio->System().Mixer(), AudioMixerVolumes::AmbientParam, 0);
    // The extra 0.1 s before the measured second keeps the change of volume itself out of the
    // reading.
    Hear(1.1);
    const float none = Tone::Rms(Last(1));
    // The slider goes back to full before the pause, so the silence that follows can come only
    // from pausing.
    AudioMixerVolumes::Set(&audio->System().Mixer(), AudioMixerVolumes::AmbientParam, 1);
    audio->System().SetPaused(true);
    Hear(1.1);
    const float paused = Tone::Rms(Last(1));
    full /= 5, half /= 5;
    std::printf("yard rms: full %.4f, slider at half %.4f, at zero %.6f, paused %.6f\n", full, half, none, paused);
    EXPECT_NEAR(half / full, 0.5, 0.06);
    EXPECT_LT(none, full * 0.001);
    EXPECT_LT(paused, full * 0.001);
}

TEST_F(CampSoundTest, EachPlaceHasItsSnapshotItsBedsAndItsMuffling) {
    struct Case {
        const char* zone;
        Vec3 position;
        const char* snapshot;
        float windOutside, windThroughWalls, yardCutoff;
        bool creaks;
    };
    const ZoneAmbience& ambience = Find<ZoneAmbience>("Ambience");
    const auto& outside = Find<AmbientSoundPlayer>("Ambience/Wind outside");
    const auto& walls = Find<AmbientSoundPlayer>("Ambience/Wind through walls");
    const auto& creaks = Find<AmbientScatterer>("Ambience/Distant creaks");
    // The cases alternate between indoors and outdoors, so each one has to undo the levels, cutoff
    // and creaks the one before left behind.
    for (const Case& c : {Case{"office", {0, 0, 4}, "Indoor", 0.25f, 1, 700, false},
                          Case{"yard", {4.6f, 0, 12}, "Outdoor", 1, 0, 22000, true},
                          Case{"booth", {6.8f, 0, -2.9f}, "Indoor", 0.25f, 1, 700, false},
                          Case{"", {40, 0, -20}, "Outdoor", 1, 0, 22000, true}}) {
        Hear(3, [&](double) { return c.position; });
        EXPECT_EQ(PlayerZoneTracker::CurrentId(), c.zone);
        EXPECT_EQ(ambience.CurrentSnapshot(), c.snapshot) << c.zone;
        EXPECT_FLOAT_EQ(outside.Level(), c.windOutside) << c.zone;
        EXPECT_FLOAT_EQ(walls.Level(), c.windThroughWalls) << c.zone;
        EXPECT_FLOAT_EQ(ambience.groups.front().cutoff, c.yardCutoff) << c.zone;
        EXPECT_EQ(creaks.IsEnabled(), c.creaks) << c.zone;
    }
}

TEST_F(CampSoundTest, ASnapshotTheMixerLacksIsPassedOver) {
    auto& ambience = Find<ZoneAmbience>("Ambience");
    // Put in front, so the yard meets the unknown snapshot before the entry that leads to
    // "Outdoor".
    ambience.snapshots.insert(ambience.snapshots.begin(), {.snapshot = "Blizzard", .zones = {"yard"}});
    ambience.snapshots.push_back({.snapshot = "", .outsideAllZones = true});
    // Begins in the office, so reaching the yard calls for a real change of snapshot.
    Hear(1, [](double) { return Walk(0); });
    Hear(2, [](double) { return Walk(20); });
    EXPECT_EQ(ambience.CurrentSnapshot(), "Outdoor");
    EXPECT_EQ(audio->System().Mixer().CurrentSnapshot(), "Outdoor");
    EXPECT_TRUE(log.Problems().empty());
}

/// The camp on a device with only three voices.
class CampSoundOnFewVoicesTest : public CampSoundTest {
protected:
    CampSoundOnFewVoicesTest() : CampSoundTest(3) {}
};

TEST_F(CampSoundOnFewVoicesTest, MoreSoundsThanVoicesAreSurvivedAndTheWindKeepsItsVoice) {
    Hear(6, [](double t) { return Walk(t + 10); });
    const float wind = Tone::Rms(Last(1));
    auto& creaks = Find<AmbientScatterer>("Ambience/Distant creaks");
    // SetUp muted the first category, so the creaks must be unmuted here; a fixed volume of 0.05
    // keeps them far quieter than the wind.
    for (auto& category : creaks.categories) {
        category.volume = {0.05f, 0.05f};
        category.muted = false;
    }
    for (int i = 0; i < 3; ++i) creaks.FireNow("creaks");
    Hear(0.6);
    const float crowded = Tone::Rms(Last(0.5));
    std::printf("yard on three voices: wind alone %.4f, with three quiet creaks fired %.4f\n", wind, crowded);
    // With the creaks this quiet, the level can stay within a quarter of the baseline only if the
    // wind goes on sounding.
    EXPECT_NEAR(crowded / wind, 1, 0.25) << "the quiet creaks give way, not the wind";
}
}  // namespace
