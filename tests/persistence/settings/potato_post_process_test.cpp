// The lowest quality level's override: on while "Potato" is in force, off on any other level, made once.
#include "persistence/settings/potato_post_process.h"

#include "engine/render/scene_renderer.h"
#include "persistence/settings/settings_service.h"
#include "support/game_fixture.h"

namespace {
class PotatoPostProcessTest : public GameTest {
protected:
    void SetUp() override { StartGame("Floor"); }
    // Starts from a copy of the current settings and changes only the quality level, so no other
    // setting can account for a difference. The frame lets the renderer take up the new level
    // before Drawn is read.
    void ApplyLevel(const char* name) {
        GameSettings s = SettingsService::Instance()->Current();
        s.QualityIndex = SettingsService::QualityIndex(name);
        SettingsService::Instance()->Apply(s, false);
        RunFrames(1);
    }
    // What the renderer holds after the last frame, with the volumes already taken into account,
    // and so the effect of the override and not just its switch.
    const PostSettings& Drawn() { return SceneRenderer::Current()->GetRenderer().Post(); }
};
}  // namespace

TEST_F(PotatoPostProcessTest, ThePotatoLevelSwitchesTheEffectsOffOverEverySceneAndOtherLevelsGiveThemBack) {
    PostProcessVolume* volume = PotatoPostProcess::Volume();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->Owner().Name(), "PotatoPostProcess");
    EXPECT_EQ(volume->priority, 1000);
    EXPECT_TRUE(volume->isGlobal);
    EXPECT_TRUE(volume->IsEnabled()) << "a first start is on the lowest level";
    EXPECT_EQ(Drawn().bloomIntensity, 0);
    EXPECT_EQ(Drawn().filmGrainIntensity, 0);
    ApplyLevel("Mid");
    EXPECT_FALSE(volume->IsEnabled());
    // Once the override is off, the bloom is that of a default PostSettings again.
    EXPECT_EQ(Drawn().bloomIntensity, PostSettings{}.bloomIntensity);
    ApplyLevel("Potato");
    EXPECT_TRUE(volume->IsEnabled());
}

TEST_F(PotatoPostProcessTest, ASecondInitKeepsTheVolumeAndNothingHappensAfterShutdown) {
    PostProcessVolume* volume = PotatoPostProcess::Volume();
    // The volume already exists, so this call must neither replace it nor need an owner.
    PotatoPostProcess::Init(nullptr);
    EXPECT_EQ(PotatoPostProcess::Volume(), volume);
    PotatoPostProcess::Shutdown();
    RunFrames(1);
    EXPECT_EQ(PotatoPostProcess::Volume(), nullptr);
    // After the shutdown, switching on must not bring the volume back; only Init makes one.
    PotatoPostProcess::SetEnabled(true);
    EXPECT_EQ(PotatoPostProcess::Volume(), nullptr);
    PotatoPostProcess::Init(&SettingsService::Instance()->Owner());
}
