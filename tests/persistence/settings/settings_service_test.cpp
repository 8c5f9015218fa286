// The settings service in the running game: what a first start shows, and every live effect of an apply.
#include "persistence/settings/settings_service.h"
#include "carving/peel_settings.h"
#include "engine/audio/audio_mixer_volumes.h"
#include "engine/audio/scene_audio.h"
#include "engine/core/preferences.h"
#include "engine/host/application.h"
#include "engine/locale/localization.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/template.h"
#include "frame/input/player_input_reader.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "persistence/settings/hud_settings.h"
#include "persistence/settings/screen_gamma.h"
#include "persistence/settings/settings_store.h"
#include "settings_fixture.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
class SettingsServiceTest : public SettingsServiceFixture {};
}  // namespace

TEST_F(SettingsServiceTest, AFirstStartIsInChineseOnThePotatoLevel) {
    EXPECT_EQ(Localization::Main().SelectedLocale(), "zh-Hans");
    EXPECT_EQ(SceneRenderer::Current()->GetRenderer().Quality().name, "Potato");
    EXPECT_TRUE(SettingsService::PotatoMode());
    // Index 0 is the 30 frames a second option and index 1 is 60, as the frame rates checked in
    // the next test show.
    EXPECT_EQ(service->Current().FpsIndex, 0);
    EXPECT_FALSE(ScreenGamma::PassActive()) << "neutral brightness adds no pass";
    EXPECT_FALSE(SettingsStore::GammaCalibrated()) << "waking stores nothing";
    EXPECT_TRUE(log.Contains("[Settings] Startup locale 'zh-Hans'"));
}

TEST_F(SettingsServiceTest, EveryLiveSettingTakesEffectAndRevertingPutsItBack) {
    // The rate is zeroed first so that the 30 read back comes from this call and is not left over
    // from the service's own start.
    application.SetTargetFrameRate(0);
    service->ApplyFpsLimit(0);
    EXPECT_EQ(application.TargetFrameRate(), 30);
    // A copy taken before anything changes. It is the base for the edited record and later the one
    // applied to revert.
    const GameSettings saved = service->Current();
    GameSettings s = saved;
    // Each value differs from the one in force, so an effect that fails to arrive shows up below.
    // A value equal to the current one would let its check succeed without any work being done.
    s.Gamma = 1.8f, s.Fov = 72, s.MusicVolume = 0, s.MouseSensitivity = 0.8f, s.PeelStrictness = 1;
    s.LocaleIndex = LocaleIndex("en"), s.QualityIndex = SettingsService::QualityIndex("Mid"), s.FpsIndex = 1;
    s.HudScale = 1.5f, s.InvertY = true;
    int applied = 0;
    Subscription counting = service->OnApplied().Subscribe([&](const GameSettings&) { ++applied; });
    // Measured before the volume drops to 0. It shows that the silence was a real change, and
    // gives the level the revert has to reach again.
    const float musicGain = MusicGain();
    const std::string storedBefore = StoredText();
    // Passing false leaves the display out of the apply. Apply alone changes the running game;
    // writing to the store is left to Save, so a preview can be dropped without cleaning up stored
    // values.
    service->Apply(s, false);

    EXPECT_TRUE(ScreenGamma::PassActive());
    EXPECT_FLOAT_EQ(ScreenGamma::Value(), 1.8f);
    EXPECT_EQ(PlayerFov(), 72);
    EXPECT_EQ(MusicGain(), 0);
    EXPECT_GT(musicGain, 0);
    EXPECT_EQ(player->Input().mouseSensitivity, 0.8f);
    EXPECT_TRUE(player->Input().invertY);
    EXPECT_EQ(PeelSettings::Strictness(), 1);
    EXPECT_EQ(Localization::Main().SelectedLocale(), "en");
    EXPECT_EQ(SceneRenderer::Current()->GetRenderer().Quality().name, "Mid");
    EXPECT_FALSE(SettingsService::PotatoMode());
    EXPECT_EQ(application.TargetFrameRate(), 60);
    EXPECT_EQ(HudSettings::Scale(), 1.5f);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(StoredText(), storedBefore) << "a preview writes nothing";
    EXPECT_EQ(service->Current().ResolutionIndex, saved.ResolutionIndex) << "a display not applied is not in force";

    // There is no separate undo. Reverting is a second Apply with the earlier record, so a live
    // setting that Apply failed to push would stay at its previewed value.
    service->Apply(saved, false);
    EXPECT_FALSE(ScreenGamma::PassActive());
    EXPECT_EQ(PlayerFov(), saved.Fov);
    EXPECT_FLOAT_EQ(MusicGain(), musicGain);
    EXPECT_EQ(player->Input().mouseSensitivity, saved.MouseSensitivity);
    EXPECT_EQ(PeelSettings::Strictness(), 0);
    EXPECT_EQ(Localization::Main().SelectedLocale(), "zh-Hans");
    EXPECT_EQ(application.TargetFrameRate(), 30);
}

TEST_F(SettingsServiceTest, AnUnknownFrameRateChangesNothingAndTheMysteryChannelFollowsTheMusic) {
    GameSettings s = service->Current();
    s.FpsIndex = 1, s.MusicVolume = 0.35f;
    service->Apply(s, false);
    EXPECT_EQ(application.TargetFrameRate(), 60);
    // The options in use are 0 for 30 and 1 for 60. Index 5 names neither, and the 60 set just
    // before must stay rather than drop to a default or to no limit.
    s.FpsIndex = 5;
    service->Apply(s, false);
    EXPECT_EQ(application.TargetFrameRate(), 60) << "an index past the options keeps the rate in force";
    const AudioMixer& mixer = SceneAudio::Current()->System().Mixer();
    // The mixer holds decibels: 20 * log10(0.35) is about -9.119, which lies within the tolerance.
    // The record has no volume set here for the mystery channel, so its level must come from the
    // music volume.
    EXPECT_NEAR(*mixer.GetFloat(AudioMixerVolumes::MysteryParam), -9.118f, 1e-3f);
    EXPECT_EQ(mixer.GetFloat(AudioMixerVolumes::MysteryParam), mixer.GetFloat(AudioMixerVolumes::MusicParam));
    s.LocaleIndex = LocaleIndex("en");
    service->Apply(s, false);
    // The fixture's service wrote this line when it woke, before the test body ran. Counting after
    // the language has changed shows that Apply does not write it again.
    EXPECT_EQ(
        std::ranges::count_if(
            log.lines, [](const std::string& line) { return line.find("[Settings] Startup locale") != line.npos; }),
        1)
        << "the start-up line is written once, not on a later change of language";
}

TEST_F(SettingsServiceTest, AResetKeepsTheDisplayAndTheLanguageAndPacesAtThirty) {
    GameSettings from = service->Current();
    // The first three fields are expected to survive the reset. The remaining edits move fields
    // away from the values a reset gives, so each one has something to undo.
    from.ResolutionIndex = 3, from.WindowMode = 0, from.LocaleIndex = 1, from.FpsIndex = 1;
    from.Gamma = 1.5f, from.VSync = false, from.Fov = 70, from.QualityIndex = 2, from.BindingOverrides = "x";
    const GameSettings reset = service->DefaultsFrom(from);
    EXPECT_EQ(reset.ResolutionIndex, 3);
    EXPECT_EQ(reset.WindowMode, 0);
    EXPECT_EQ(reset.LocaleIndex, 1);
    EXPECT_EQ(reset.FpsIndex, 0);
    // Quality is neither kept from the record nor taken from the plain defaults. It follows the
    // graphics memory, held to the three levels 0 to 2, so the test computes it rather than naming
    // a number that would differ between machines.
    EXPECT_EQ(reset.QualityIndex, std::clamp(SettingsStore::DefaultQualityForVram(), 0, 2));
    // Starting from the defaults and overwriting only the exceptions lets one Equals cover the
    // fields not named here. FpsIndex is such an exception because the plain default is 1, while a
    // reset paces at index 0.
    GameSettings expected = GameSettings::Default();
    expected.ResolutionIndex = 3, expected.WindowMode = 0, expected.LocaleIndex = 1;
    expected.QualityIndex = reset.QualityIndex, expected.FpsIndex = 0;
    EXPECT_TRUE(reset.Equals(expected)) << "every other field is at its default, vertical sync on";
    EXPECT_TRUE(reset.VSync);
    EXPECT_TRUE(reset.BindingOverrides.empty());
}

TEST_F(SettingsServiceTest, GammaPassIsNeutralWithinItsEpsilon) {
    // A distance of 0.004 from 1 still counts as neutral and 0.006 does not, in either direction
    // for the larger one. Small slider noise therefore doesn't switch the pass on.
    for (auto [gamma, active] : {std::pair{1.004f, false}, {1.006f, true}, {0.994f, true}, {1.0f, false}}) {
        ScreenGamma::SetValue(gamma);
        EXPECT_EQ(ScreenGamma::PassActive(), active) << gamma;
    }
    // Zero has no inverse, so the result is a finite 100, the inverse of 0.01, instead of
    // infinity.
    EXPECT_EQ(ScreenGamma::InverseGamma(0), 100);
    // The gamma is static and outlives this test, so the neutral value is put back for whichever
    // test runs next.
    ScreenGamma::SetValue(1);
}

TEST_F(SettingsServiceTest, SavedSettingsAreWhatTheNextStartLoads) {
    GameSettings s = service->Current();
    s.Gamma = 1.3f, s.Fov = 60, s.LocaleIndex = LocaleIndex("en"), s.ResolutionIndex = 7, s.WindowMode = 0;
    const GameSettings before = service->Current();
    // The display takes part in the apply only when launch options haven't locked it. Save is
    // still asked to include it, so the checks below show that the lock also holds there: the
    // window mode key isn't written.
    service->Apply(s, !service->DisplayLockedByLaunchOptions());
    service->Save(s, true);
    EXPECT_EQ(service->Current().WindowMode, before.WindowMode) << "the display is locked";
    EXPECT_EQ(service->Current().ResolutionIndex, before.ResolutionIndex);
    // Reopening the main preferences from the same folder drops the values held in memory, so the
    // load sees only what Save really put on disk.
    Preferences::OpenMain(FileSystem::Disk(), dataFolder.Path());
    GameSettings next = SettingsStore::Load(service->Resolutions(), service->Locales(), {});
    EXPECT_TRUE(next.Equals(service->Current()));
    EXPECT_FALSE(Preferences::Main().HasKey(SettingsStore::KeyWindowMode));
}

TEST_F(SettingsServiceTest, ASecondServiceDestroysItselfAndTheFirstStaysInForce) {
    SceneObject& other = TheWorld().CreateObject("Second settings");
    other.AddComponent<SettingsService>();
    // The second service gets frames to wake and be removed. Checking straight after AddComponent
    // would be too early to rely on its destruction.
    RunFrames(2);
    EXPECT_EQ(SettingsService::Instance(), service);
    EXPECT_EQ(TheWorld().FindAll<SettingsService>().size(), 1u);
}

// These lookups are static, so they need neither the fixture nor a running service.
TEST(SettingsServiceQualityTest, PhoneLevelsAreFoundByName) {
    EXPECT_EQ(SettingsService::AndroidQualityLevels(), (std::array{0, 1, 2}));
    EXPECT_EQ(SettingsService::AndroidQualityChoice(2), 2);
    EXPECT_EQ(SettingsService::AndroidQualityChoice(9), 0);
    // An unknown name gives 0, which is also the index of the lowest level, Potato. A caller can't
    // tell a miss from a match by the result.
    EXPECT_EQ(SettingsService::QualityIndex("Ultra"), 0);
}
