/*
 * Measures what sources, groups, snapshots, filters, pauses and voice limits do to the sound that
 * leaves the loopback device. Most tests start a looping hum, take a level, change one setting and
 * compare the new level with the first. Sources belong to the fixture and go on sounding until
 * stopped, so tests that reuse the mix stop one before starting the next. Playback time is checked
 * beside loudness where a source is paused or loses its voice.
 */
#include "engine/audio/loopback_fixture.h"

#include <cmath>

namespace {
/// Two whole cycles a frame, so that every frame of a steady hum measures the same.
const ClipPtr Hum = Tone::Sine(200, 1.0f, 0.25f);
}  // namespace

TEST_F(LoopbackTest, PlacedSoundFadesWithDistanceAsItsRolloffSays) {
    struct Case {
        Rolloff rolloff;
        float near, far, ratio;  ///< Metres from the listener, and the amplitude ratio far to near.
    };
    // Logarithmic rolloff gives near/far, so 1/10 and 2/4. Linear falls evenly from 1 m to the 50
    // m set below: at 10 m, 1 - 9/49 = 40/49 remains.
    for (const Case& c : {Case{Rolloff::Logarithmic, 1, 10, 0.1f}, Case{Rolloff::Logarithmic, 2, 4, 0.5f},
                          Case{Rolloff::Linear, 1, 10, 40.0f / 49.0f}}) {
        SCOPED_TRACE(c.far);
        SoundSource& source = Play(Hum, "SFX", {0, 0, c.near}, 1);
        source.SetRolloffMode(c.rolloff);
        source.SetMaxDistance(50);
        const float near = Level();
        source.SetPosition({0, 0, c.far});
        const float far = Level();
        EXPECT_GT(near, 0.01f);
        EXPECT_NEAR(far / near, c.ratio, c.ratio * 0.05f);
        source.Stop();
    }
}

TEST_F(LoopbackTest, FlatSoundIgnoresDistanceAndPlacedSoundPansTowardsItsSide) {
    SoundSource& flat = Play(Hum, "SFX", {0, 0, 30}, 0);
    const float ahead = Level();
    flat.SetPosition({0, 0, 1});
    EXPECT_NEAR(Level(), ahead, ahead * 0.02f);
    flat.Stop();

    Play(Hum, "SFX", {3, 0, 0}, 1);
    const std::vector<float> out = Run(0.2f);
    std::vector<float> left, right;
    // Even samples are left and odd ones right; the source sits at +x, on the listener's right.
    for (size_t i = 0; i + 1 < out.size(); i += 2) left.push_back(out[i]), right.push_back(out[i + 1]);
    EXPECT_GT(Tone::Rms(right), 2 * Tone::Rms(left));
}

TEST_F(LoopbackTest, SoundFollowsItsMixerGroupAndEveryGroupAboveIt) {
    Play(Hum, "Footsteps");
    const float full = Level();
    struct Case {
        const char* parameter;
        float decibels, ratio;
    };
    // Footsteps is reached through the groups above it: -6.0206 dB halves the amplitude, -12.0412
    // quarters it. Music is no ancestor, so muting it changes nothing.
    for (const Case& c : {Case{"SFXVolume", -6.0206f, 0.5f}, Case{"MasterVolume", -12.0412f, 0.25f},
                          Case{"MusicVolume", -80, 1}, Case{"SFXVolume", -80, 0}}) {
        SCOPED_TRACE(c.parameter);
        ASSERT_TRUE(system->Mixer().SetFloat(c.parameter, c.decibels));
        EXPECT_NEAR(Level() / full, c.ratio, 0.02f);
        // Without this the cuts would add up from case to case.
        system->Mixer().ClearFloat(c.parameter);
    }
    EXPECT_NEAR(Level() / full, 1, 0.02f);
}

TEST_F(LoopbackTest, SnapshotTransitionMovesTheLevelSmoothly) {
    Play(Hum, "Wind");
    system->Mixer().TransitionTo("Outdoor", 0);
    const float outdoor = Level();
    system->Mixer().TransitionTo("Indoor", 1);
    std::vector<float> levels;
    // `Run` and not `Level`, whose two settling frames would let the blend move on unmeasured. The
    // 120 frames cover the one-second blend and 20 frames at rest.
    for (int frame = 0; frame < 120; ++frame) levels.push_back(Tone::Rms(Run(FrameSeconds)));
    // Ten decibels down over a second of a hundred frames: about 0.1 dB a frame, never a jump.
    for (size_t i = 1; i < levels.size(); ++i) {
        // A step of 0.1 dB is a factor of about 0.989, well inside the bounds of 0.96 and 1.005.
        EXPECT_LE(levels[i], levels[i - 1] * 1.005f) << "frame " << i;
        EXPECT_GE(levels[i], levels[i - 1] * 0.96f) << "frame " << i;
    }
    EXPECT_LT(levels[50], outdoor * 0.9f);
    EXPECT_NEAR(levels.back() / outdoor, std::pow(10.0f, -10.0f / 20), 0.03f);
}

TEST_F(LoopbackTest, LowPassTakesHighNotesAndLeavesLowOnes) {
    struct Case {
        float hertz, cutoff, least, most;  ///< The amplitude ratio with the filter to without.
    };
    // Gives the test a handle on the group's cutoff, so that the same filter can be tried on the
    // source and on its group.
    system->Mixer().Expose("HandlingCutoff", *system->Mixer().FindGroup("Handling"), MixerProperty::Cutoff);
    for (const Case& c : {Case{8000, 800, 0, 0.1f}, Case{150, 800, 0.85f, 1.01f}, Case{8000, 22000, 0.97f, 1.01f}}) {
        SCOPED_TRACE(c.hertz);
        SoundSource& source = Play(Tone::Sine(c.hertz, 1.0f, 0.25f), "Handling");
        const float open = Level();
        source.SetCutoff(c.cutoff);
        const float byItself = Level();
        // Opened again before the group's cutoff is set, or the two filters would act together.
        source.SetCutoff(AudioMath::OpenCutoff);
        system->Mixer().SetFloat("HandlingCutoff", c.cutoff);
        const float byGroup = Level();
        system->Mixer().ClearFloat("HandlingCutoff");
        for (float filtered : {byItself, byGroup}) {
            EXPECT_GE(filtered / open, c.least);
            EXPECT_LE(filtered / open, c.most);
        }
        source.Stop();
    }
}

TEST_F(LoopbackTest, GlobalPauseSilencesAllButMenuSoundsAndResumesInPlace) {
    SoundSource& world = Play(Hum);
    // Played once, the one-second clip has an end, which the last check relies on.
    world.SetLoop(false);
    Run(0.3f);
    system->SetPaused(true);
    EXPECT_EQ(Level(), 0);
    const float pausedAt = world.Time();
    Run(0.5f);
    EXPECT_EQ(world.Time(), pausedAt);

    SoundSource& menu = Play(Hum, "UI");
    menu.SetIgnorePause(true);
    EXPECT_GT(Level(), 0.01f);
    // Stopped so that the level after the pause comes from `world` alone.
    menu.Stop();

    system->SetPaused(false);
    EXPECT_GT(Level(0.1f), 0.01f);
    // `Level(0.1f)` runs two settling frames and ten measured ones, 0.12 s together. With 0.3 s
    // before the pause and 0.7 s to come, the clip passes its one-second end.
    EXPECT_NEAR(world.Time(), pausedAt + 0.12f, 0.03f);
    Run(0.7f);
    EXPECT_FALSE(world.IsPlaying());
}

TEST_F(LoopbackTest, WhenVoicesRunShortTheQuietestGivesWayAndComesBackInTime) {
    // Replaces the system that `SetUp` opened; done before `Play`, because `Open` discards
    // existing sources.
    Open(3);
    ASSERT_EQ(system->Device().VoiceCount(), 3);
    SoundSource& quiet = Play(Tone::Sine(440, 2.0f, 0.25f));
    quiet.SetVolume(0.2f);
    std::vector<SoundSource*> loud;
    for (float volume : {0.9f, 0.6f, 0.5f}) {
        // The pointers stay valid as more sources are added, since the fixture holds each one by
        // `unique_ptr`.
        loud.push_back(&Play(Hum));
        loud.back()->SetVolume(volume);
    }
    Run(0.5f);
    // Four sources compete for three voices and 0.2 is the lowest volume. Its time runs on
    // regardless, so it can return at the right place.
    EXPECT_FALSE(quiet.HasVoice());
    for (SoundSource* source : loud) EXPECT_TRUE(source->HasVoice());
    EXPECT_NEAR(quiet.Time(), 0.5f, 0.02f);

    loud[0]->SetPriority(SoundSource::LowestPriority);
    Run(FrameSeconds);
    EXPECT_FALSE(loud[0]->HasVoice()) << "a low priority gives way before a quiet sound";
    EXPECT_TRUE(quiet.HasVoice());
    Run(0.2f);
    // 0.5 s, one frame and 0.2 s more make 0.71.
    EXPECT_NEAR(quiet.Time(), 0.71f, 0.03f);
}
