// The settings service in the running game: what a first start shows, and every live effect of an apply.
#include "persistence/settings/settings_service.h"
#include "carving/peel_settings.h"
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

#include <fstream>
#include <iterator>

namespace {
class SettingsServiceTest : public SettingsServiceFixture {};
}  // namespace

TEST_F(SettingsServiceTest, AFirstStartIsInChineseOnThePotatoLevel) {
    EXPECT_EQ(Localization::Main().SelectedLocale(), "zh-Hans");
    EXPECT_EQ(SceneRenderer::Current()->GetRenderer().Quality().name, "Potato");
    EXPECT_TRUE(SettingsService::PotatoMode());
    EXPECT_EQ(service->Current().FpsIndex, 0);
    EXPECT_FALSE(ScreenGamma::PassActive()) << "neutral brightness adds no pass";
    EXPECT_FALSE(SettingsStore::GammaCalibrated()) << "waking stores nothing";
    EXPECT_TRUE(log.Contains("[Settings] Startup locale 'zh-Hans'"));
}

TEST_F(SettingsServiceTest, EveryLiveSettingTakesEffectAndRevertingPutsItBack) {
    application.SetTargetFrameRate(0);
    service->ApplyFpsLimit(0);
    EXPECT_EQ(application.TargetFrameRate(), 30);
    const GameSettings saved = service->Current();
    GameSettings s = saved;
    s.Gamma = 1.8f, s.Fov = 72, s.MusicVolume = 0, s.MouseSensitivity = 0.8f, s.PeelStrictness = 1;
    s.LocaleIndex = LocaleIndex("en"), s.QualityIndex = SettingsService::QualityIndex("Mid"), s.FpsIndex = 1;
    s.HudScale = 1.5f, s.InvertY = true;
    int applied = 0;
    Subscription counting = service->OnApplied().Subscribe([&](const GameSettings&) { ++applied; });
    const float musicGain = MusicGain();
    const std::string storedBefore = StoredText();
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

    service->Apply(saved, false);
    EXPECT_FALSE(ScreenGamma::PassActive());
    EXPECT_EQ(PlayerFov(), saved.Fov);
    EXPECT_FLOAT_EQ(MusicGain(), musicGain);
    EXPECT_EQ(player->Input().mouseSensitivity, saved.MouseSensitivity);
    EXPECT_EQ(PeelSettings::Strictness(), 0);
    EXPECT_EQ(Localization::Main().SelectedLocale(), "zh-Hans");
    EXPECT_EQ(application.TargetFrameRate(), 30);
}

TEST_F(SettingsServiceTest, GammaPassIsNeutralWithinItsEpsilon) {
    for (auto [gamma, active] : {std::pair{1.004f, false}, {1.006f, true}, {0.994f, true}, {1.0f, false}}) {
        ScreenGamma::SetValue(gamma);
        EXPECT_EQ(ScreenGamma::PassActive(), active) << gamma;
    }
    EXPECT_EQ(ScreenGamma::InverseGamma(0), 100);
    ScreenGamma::SetValue(1);
}

TEST_F(SettingsServiceTest, SavedSettingsAreWhatTheNextStartLoads) {
    GameSettings s = service->Current();
    s.Gamma = 1.3f, s.Fov = 60, s.LocaleIndex = LocaleIndex("en"), s.ResolutionIndex = 7, s.WindowMode = 0;
    const GameSettings before = service->Current();
    service->Apply(s, !service->DisplayLockedByLaunchOptions());
    service->Save(s, true);
    EXPECT_EQ(service->Current().WindowMode, before.WindowMode) << "the display is locked";
    EXPECT_EQ(service->Current().ResolutionIndex, before.ResolutionIndex);
    Preferences::OpenMain(FileSystem::Disk(), dataFolder.Path());
    GameSettings next = SettingsStore::Load(service->Resolutions(), service->Locales(), {});
    EXPECT_TRUE(next.Equals(service->Current()));
    EXPECT_FALSE(Preferences::Main().HasKey(SettingsStore::KeyWindowMode));
}

TEST_F(SettingsServiceTest, ASecondServiceDestroysItselfAndTheFirstStaysInForce) {
    SceneObject& other = TheWorld().CreateObject("Second settings");
    other.AddComponent<SettingsService>();
    RunFrames(2);
    EXPECT_EQ(SettingsService::Instance(), service);
    EXPECT_EQ(TheWorld().FindAll<SettingsService>().size(), 1u);
}

TEST(SettingsServiceQualityTest, PhoneLevelsAreFoundByName) {
    EXPECT_EQ(SettingsService::AndroidQualityLevels(), (std::array{0, 1, 2}));
    EXPECT_EQ(SettingsService::AndroidQualityChoice(2), 2);
    EXPECT_EQ(SettingsService::AndroidQualityChoice(9), 0);
    EXPECT_EQ(SettingsService::QualityIndex("Ultra"), 0);
}
