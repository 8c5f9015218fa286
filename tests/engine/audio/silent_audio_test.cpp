/*
 * Checks that sounds keep time and state when nothing can be heard. Sources run on a silent
 * device, `RunFor` steps the system in hundredths of a second, and the tests read clip time, play
 * state and voice ownership instead of samples. Opening a device is tested with a captured log,
 * and the last test destroys the system while a source still refers to it.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/tone.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct CapturedLog {
    CapturedLog() {
        // The sink holds `this`, so it has to be taken off again before the object dies. Text is
        // copied into a string because the view may not outlast the call.
        Log::SetSink([this](LogLevel level, std::string_view message) { entries.emplace_back(level, message); });
    }
    ~CapturedLog() { Log::ResetSink(); }
    bool AnyWorseThanInfo() const {
        return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.first != LogLevel::Info; });
    }
    std::vector<std::pair<LogLevel, std::string>> entries;
};

/// Runs `seconds` of frames of a hundredth of a second.
void RunFor(AudioSystem& system, float seconds) {
    // The small margin absorbs rounding from adding 0.01f repeatedly, which could otherwise slip
    // in one frame too many.
    for (float elapsed = 0; elapsed < seconds - 1e-4f; elapsed += 0.01f) system.Update(0.01f);
}
}  // namespace

TEST(SilentAudioTest, OpeningWithoutASoundCardRunsOnWithNoWarningOrError) {
    for (bool headless : {true, false}) {
        // Made afresh in each round, so the count of entries starts at zero, and before the
        // device, so it also outlives it.
        CapturedLog log;
        const auto device = AudioDevice::Open(headless);
        ASSERT_NE(device, nullptr);
        EXPECT_GT(device->VoiceCount(), 0);
        EXPECT_FALSE(log.AnyWorseThanInfo());
        EXPECT_LE(log.entries.size(), 1u);
        // Without the flag the outcome depends on the machine, so the name is not checked.
        if (headless) {
            EXPECT_EQ(device->Name(), "silent");
        }
    }
}

TEST(SilentAudioTest, SoundsKeepTheirTimeAsIfTheyPlayed) {
    AudioSystem system(std::make_unique<SilentDevice>());
    SoundSource once(system), looped(system), slow(system);
    for (SoundSource* source : {&once, &looped, &slow}) source->SetClip(Tone::Sine(440, 0.5f));
    looped.SetLoop(true);
    slow.SetPitch(0.5f);
    for (SoundSource* source : {&once, &looped, &slow}) source->Play();
    RunFor(system, 0.3f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(once.HasVoice());
    EXPECT_NEAR(once.Time(), 0.3f, 0.011f);
    // Half pitch goes through the clip at half speed: 0.3 s of frames cover 0.15 s of it. The
    // tolerance allows for one frame.
    EXPECT_NEAR(slow.Time(), 0.15f, 0.011f);
    RunFor(system, 0.3f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // After 0.6 s the half-second clip has wrapped once and stands at 0.1.
    EXPECT_NEAR(looped.Time(), 0.1f, 0.011f);
    EXPECT_TRUE(slow.IsPlaying());
}

TEST(SilentAudioTest, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSystem system(std::make_unique<SilentDevice>());
    SoundSource steps(system);
    const ClipPtr step = Tone::Noise(0.2f);
    steps.PlayOneShot(step);
    RunFor(system, 0.1f);
    steps.PlayOneShot(step, 0.5f);
    RunFor(system, 0.15f);
    // At 0.25 s the first step, which ended at 0.2, is over, but the second runs from 0.1 to 0.3.
    // At 0.35 both are done.
    EXPECT_TRUE(steps.IsPlaying());
    RunFor(system, 0.1f);
    EXPECT_FALSE(steps.IsPlaying());
}

TEST(SilentAudioTest, PauseHoldsTimeAndSilentSoundsNeedNoVoice) {
    AudioSystem system(std::make_unique<SilentDevice>(2));
    SoundSource menu(system), world(system), muted(system);
    for (SoundSource* source : {&menu, &world, &muted}) {
        source->SetClip(Tone::Sine(440, 1.0f));
        source->Play();
    }
    menu.SetIgnorePause(true);
    // Set before the first update, so that the two voices go to the other sources while this one
    // just counts time.
    muted.SetVolume(0);
    RunFor(system, 0.2f);
    EXPECT_TRUE(menu.HasVoice() && world.HasVoice());
    EXPECT_FALSE(muted.HasVoice());
    EXPECT_NEAR(muted.Time(), 0.2f, 0.011f);

    system.SetPaused(true);
    RunFor(system, 0.3f);
    EXPECT_NEAR(world.Time(), 0.2f, 0.011f);
    EXPECT_FALSE(world.HasVoice());
    EXPECT_NEAR(menu.Time(), 0.5f, 0.011f);
    // The source's own pause is laid over the global one; lifting the global pause must leave it
    // in force.
    world.Pause();
    system.SetPaused(false);
    RunFor(system, 0.1f);
    EXPECT_NEAR(world.Time(), 0.2f, 0.011f) << "its own pause still holds";
    world.UnPause();
    RunFor(system, 0.1f);
    EXPECT_NEAR(world.Time(), 0.3f, 0.011f);
}

TEST(SilentAudioTest, SourcesOutlivedByTheirSystemFallQuiet) {
    auto system = std::make_unique<AudioSystem>(std::make_unique<SilentDevice>());
    SoundSource source(*system);
    source.SetClip(Tone::Sine(440, 1.0f));
    source.Play();
    system->Update(0.01f);
    system.reset();
    EXPECT_FALSE(source.IsPlaying());
    // Nothing is expected of these calls except that they return: the source has no system left to
    // play through.
    source.Play();
    source.Stop();
}
