// The pause panel in the shift: the leave prompt says where it leads, back steps out of it before it
// closes the panel, a refused save keeps the player in the shift with the reason, and the player's
// controls and the clock come back as they were.
#include "../../progression/shift_fixture.h"
#include "engine/audio/scene_audio.h"
#include "engine/core/time.h"
#include "frame/localized_text.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "persistence/saves/save_manager.h"
#include "presentation/menus/pause_ui.h"

namespace {
class PauseMenuTest : public ShiftTest {
protected:
    PauseUI& Pause() { return *TheWorld().Find<PauseUI>(true); }
    /// The table key that the first localised text at or under `path` shows.
    std::string KeyAt(std::string_view path) {
        return FindObject(path)->GetComponentInChildren<LocalizedText>(true)->entry.key;
    }
    bool ButtonsShown() { return FindObject("/Menus/Pause/Buttons")->ActiveSelf(); }
};
}  // namespace

TEST_F(PauseMenuTest, TheLeavePromptSaysWhereItLeadsAndBackStepsOutOfItFirst) {
    Pause().Open();
    RunFrames(2);
    struct Case {
        void (PauseUI::*road)();
        const char *message, *save, *noSave;
    };
    for (const Case& c :
         {Case{&PauseUI::OnQuit, "pause.prompt.quit", "pause.prompt.quit_save", "pause.prompt.quit_nosave"},
          Case{&PauseUI::OnMainMenu, "pause.prompt.menu", "pause.prompt.menu_save", "pause.prompt.menu_nosave"}}) {
        (Pause().*c.road)();
        EXPECT_TRUE(Pause().QuitPromptVisible());
        EXPECT_FALSE(ButtonsShown());
        EXPECT_EQ(KeyAt("/Menus/Pause/Prompt"), c.message);
        EXPECT_EQ(KeyAt("/Menus/Pause/Prompt/Save"), c.save);
        EXPECT_EQ(KeyAt("/Menus/Pause/Prompt/NoSave"), c.noSave);
        Pause().Close();
        EXPECT_TRUE(Pause().IsOpen()) << "back first steps out of the prompt";
        EXPECT_FALSE(Pause().QuitPromptVisible());
        EXPECT_TRUE(ButtonsShown());
    }
    EXPECT_EQ(Time::Scale(), 0);
    Pause().Close();
    RunFrames(2);
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SceneAudio::Current()->System().Paused());
}

TEST_F(PauseMenuTest, ARefusedSaveKeepsThePlayerInTheShiftAndSaysWhy) {
    SaveManager& saves = *TheWorld().Find<SaveManager>();
    saves.SkipSaveOnQuit();
    Pause().Open();
    RunFrames(2);
    Pause().OnMainMenu();
    Pause().OnQuitSave();
    RunFrames(5);
    EXPECT_TRUE(Pause().QuitPromptVisible()) << "the prompt stays up";
    EXPECT_EQ(Find<Text>("/Menus/Pause/Prompt/Message").GetText(), saves.SaveProblemText());
    EXPECT_EQ(TheWorld().FindScene("MainMenu"), nullptr) << "nobody left";
}

TEST_F(PauseMenuTest, ControlsThatWereOffStayOffAndTheClockComesBackEvenWhenThePanelGoes) {
    Player& player = *TheWorld().Find<Player>();
    for (bool before : {true, false}) {
        player.SetControlsEnabled(before, true);
        Pause().Open();
        RunFrames(2);
        EXPECT_FALSE(player.ControlsEnabled());
        Pause().Close();
        RunFrames(2);
        EXPECT_EQ(player.ControlsEnabled(), before);
        EXPECT_TRUE(PlayerLook::CursorLocked()) << "the cursor is asked back either way";
    }
    Pause().Open();
    RunFrames(2);
    TheWorld().Destroy(Pause().Owner());
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1) << "a panel destroyed while open lets the clock run";
    EXPECT_FALSE(SceneAudio::Current()->System().Paused());
}
