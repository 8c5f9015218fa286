/*
 * Checks what must hold around the start of a game: a single systems object, the stored death
 * count, the session's difficulty, a start without content, and the menu lamps during a load. Some
 * tests run a whole game through the fixture, others use only static state or a bare world.
 * Difficulty and the comfort setting are static, so the tests that change them put them back at
 * the end.
 */
#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/scene/content_loader.h"
#include "engine/scene/template.h"
#include "frame/app_systems.h"
#include "frame/data_only/ui_text.h"
#include "frame/death_reload.h"
#include "frame/game_session.h"
#include "frame/shift_loader.h"
#include "persistence/settings/comfort_settings.h"
#include "support/game_fixture.h"
#include "support/temp_content.h"

#include <algorithm>
#include <filesystem>

using namespace std::chrono_literals;

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, TheSystemsObjectIsKeptAndASecondOneDestroysItself) {
    StartGame();
    AppSystems* first = AppSystems::Instance();
    ASSERT_NE(first, nullptr);
    // Living in the kept scene is what lets the object survive the later start of "Gameplay".
    EXPECT_EQ(first->Owner().OwnerScene(), &TheWorld().KeptScene());
    EXPECT_EQ(first->Owner().Name(), "Systems");

    // The start is run again and a second copy is made by hand. Neither may take the first one's
    // place.
    AppBootstrap::Init();
    std::string error;
    Templates::Instantiate(*Templates::LoadResource("Systems", error));
    // Gives the duplicate frames in which to destroy itself before the count.
    RunFrames(2);
    EXPECT_EQ(AppSystems::Instance(), first);
    EXPECT_EQ(TheWorld().FindAll<AppSystems>().size(), 1u);

    ASSERT_TRUE(Game::Start(TheWorld(), {"Gameplay"}));
    EXPECT_EQ(AppSystems::Instance(), first);
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(StartUpTest, ANewShiftDeletesTheDeathCountEvenWhenItWasNeverWritten) {
    Preferences& preferences = Preferences::Main();
    DeathReload::ResetDeaths();
    EXPECT_FALSE(preferences.HasKey(DeathReload::DeathsKey));
    preferences.SetInt(DeathReload::DeathsKey, 3);
    // Puts the count on disk, so that the reset has a stored value to delete.
    ASSERT_TRUE(preferences.Save());
    DeathReload::ResetDeaths();
    // A second instance reads the folder afresh, so it shows what was written and not what the
    // first one holds in memory.
    Preferences reread(FileSystem::Disk(), dataFolder.Path());
    EXPECT_FALSE(reread.HasKey(DeathReload::DeathsKey));
}

TEST(SessionFlagsTest, DifficultyKeepsOnlyHardAndRaisesChangedOncePerChange) {
    int changes = 0;
    Subscription counting = GameDifficulty::Changed().Subscribe([&] { ++changes; });
    EXPECT_EQ(GameSession::PendingLoadSlot, -1);
    // Easy is kept as Normal, which is already current, so nobody is notified.
    GameDifficulty::SetCurrent(Difficulty::Easy);
    EXPECT_EQ(GameDifficulty::Current(), Difficulty::Normal);
    EXPECT_EQ(changes, 0);
    GameDifficulty::SetCurrent(Difficulty::Hard);
    // Setting the same value again is no change, so the count stays at one.
    GameDifficulty::SetCurrent(Difficulty::Hard);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GameDifficulty::IncomeMultiplier(), 0.5f);
    EXPECT_TRUE(GameDifficulty::NoPeelForgiveness());
    EXPECT_EQ(GameDifficulty::Name(Difficulty::Hard), UIText::DifficultyHard);
    EXPECT_EQ(GameDifficulty::Name(Difficulty::Easy), UIText::DifficultyNormal);
    // A value outside the enum, as a cast can produce, is treated as Normal.
    EXPECT_EQ(GameDifficulty::Name(static_cast<Difficulty>(7)), UIText::DifficultyNormal);
    EXPECT_EQ(GameDifficulty::Sanitize(static_cast<Difficulty>(7)), Difficulty::Normal);
    GameDifficulty::SwitchHardToNormal();
    // The second call finds Normal already set and raises nothing.
    GameDifficulty::SwitchHardToNormal();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(GameDifficulty::IncomeMultiplier(), 1.0f);
    EXPECT_EQ(GameDifficulty::Name(Difficulty::Normal), UIText::DifficultyNormal);
}

TEST(StartUpWithoutContentTest, AMissingSystemsResourceIsOneErrorAndTheGameRunsOn) {
    TempContent content;
    LogCapture log;
    World world;
    ContentLoader::RegisterAssetLoaders();
    AppBootstrap::Init();
    EXPECT_EQ(AppSystems::Instance(), nullptr);
    // Asserted, because the next line indexes the first problem.
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_EQ(log.Problems()[0],
              "error: AppBootstrap: Resources/Systems.prefab is missing; settings will not be applied.");
}

TEST_F(StartUpTest, TheMenuLampsDipWhileAShiftLoadsUnlessTheComfortSettingReducesFlashing) {
    for (const bool reduced : {false, true}) {
        StartGame("MainMenu");
        SceneObject& lamp = TheWorld().CreateObject("Lamp");
        Light& light = lamp.AddComponent<Light>();
        light.intensity = 2;
        ShiftLoader& loader = TheWorld().CreateObject("Fading loader").AddComponent<ShiftLoader>();
        loader.minimumLoadingDuration = 3;
        loader.loadingSignalLights = {Ref<Light>(&light)};
        // Equal bounds leave only one possible interval between pulses.
        loader.loadingLightPulseIntervalMin = loader.loadingLightPulseIntervalMax = 0.2f;
        loader.loadingLightPulseDuration = 0.3f;
        loader.loadingLightMinimumBrightness = 0.25f;
        // Set before the load begins, so that the whole load runs under it.
        ComfortSettings::SetReduceFlashing(reduced);
        loader.Load("Gameplay");
        float dimmest = light.intensity;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            // A dip can be over before the loop ends, so the lowest value of all frames is kept.
            // The limit of 1.0 is half the lamp's intensity of 2.
            dimmest = std::min(dimmest, light.intensity);
        }
        EXPECT_EQ(dimmest < 1.0f, !reduced) << "reduced flashing " << reduced << ": dimmest " << dimmest;
        // The check above does not end the test when it fails, so this reset is still reached.
        ComfortSettings::SetReduceFlashing(false);
    }
}
