// Twenty trips from the menu into a shift and back through the pause panel's leave prompt leave
// nothing behind: no focus scope, modal surface, control or canvas more than the first trip had, time
// running, and no cover holding play.
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/modal_panels.h"
#include "frame/panels/ui_focus.h"
#include "frame/player/player.h"
#include "menu_fixture.h"
#include "persistence/settings/settings_menu.h"
#include "presentation/menus/pause_ui.h"

#include <functional>

namespace {
// Drives the game from the main menu into a shift with key presses and pad taps, then works the
// pause panel that it looks up in the loaded world. After each step it checks the clock's scale,
// which panels are open and the veil image. The census reads the sizes of four global lists, and
// its defaulted equality lets one comparison cover them all.
struct Census {
    size_t scopes, modals, selectables, canvases;
    friend bool operator==(const Census&, const Census&) = default;
};

Census Count() {
    return {UIFocus::Scopes().size(), ModalPanels::Count(), Selectable::All().size(), Canvas::All().size()};
}
}  // namespace

TEST_F(MenuTest, TwentyRoundTripsLeaveNothingBehind) {
    // Called without an argument it stores a brightness first, so the menu opens at its pages; on
    // a first start the brightness sheet would take the Enter presses below.
    StartMenu();
    std::optional<Census> first;
    for (int trip = 0; trip < 20; ++trip) {
        Press(Key::Enter);
        Press(Key::Enter);
        ASSERT_TRUE(RunUntilShiftReady()) << "trip " << trip;
        // Looked up afresh on each trip, so that no pointer is carried over a scene change.
        PauseUI* pause = TheWorld().Find<PauseUI>(true);
        ASSERT_NE(pause, nullptr);
        pause->Open();
        EXPECT_EQ(Time::Scale(), 0);
        pause->OnMainMenu();
        EXPECT_TRUE(pause->QuitPromptVisible());
        pause->OnQuitNoSave();
        ASSERT_TRUE(RunUntil([this] { return TheWorld().FindScene("MainMenu") != nullptr; }, std::chrono::seconds(2)));
        RunFrames(2);
        // RunUntilShiftReady searches the log for the ready line. Left in place, this trip's line
        // would satisfy the next wait at once, before the new shift had loaded.
        log.lines.clear();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(ShiftLoadingOverlay::BlocksGameplay);
        EXPECT_EQ(TheWorld().Find<Player>(), nullptr);
        EXPECT_EQ(Page(), "Main");
        // The baseline is taken after the first trip, not before it, so what a first shift sets up
        // for good does not count as left behind. Trip 0 is compared with itself; trips 1 to 19
        // must match it exactly.
        if (!first) first = Count();
        EXPECT_EQ(Count(), *first) << "trip " << trip;
    }
}

TEST_F(MenuTest, TheMenuButtonAndTheEscapeKeyInAShiftOpenThePausePanelAndCloseItAgain) {
    StartMenu();
    Press(Key::Enter);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilShiftReady());
    PauseUI* pause = TheWorld().Find<PauseUI>(true);
    ASSERT_NE(pause, nullptr);
    const Image& veil = Find<Image>("/Menus/Shade");
    EXPECT_FALSE(veil.IsEnabled()) << "the shift is seen plainly while nothing is open";
    const std::function<void()> pressers[] = {[this] { Tap(GamepadButton::Start); }, [this] { Press(Key::Escape); }};
    // Each presser both opens and closes the panel. The Escape round therefore starts from the
    // state that the Start round had to restore: panel shut, scale 1, veil off.
    for (const std::function<void()>& press : pressers) {
        press();
        RunFrames(30);
        EXPECT_TRUE(pause->IsOpen()) << "the player found by the panel hears the menu button";
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(veil.IsEnabled()) << "the shift is veiled behind the panel";
        press();
        RunFrames(30);
        EXPECT_FALSE(pause->IsOpen());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(veil.IsEnabled());
    }
}

TEST_F(MenuTest, ThePauseMenusSettingsRowOpensTheSettingsAndBackReturnsToThePausePanel) {
    StartMenu();
    Press(Key::Enter);
    Press(Key::Enter);
    ASSERT_TRUE(RunUntilShiftReady());
    PauseUI* pause = TheWorld().Find<PauseUI>(true);
    ASSERT_NE(pause, nullptr);
    Tap(GamepadButton::Start);
    RunFrames(30);
    ASSERT_TRUE(pause->IsOpen());
    // Pressed through the button itself, so the test does not depend on which row is selected.
    Find<Button>("/Menus/Pause/Buttons/Settings").Press();
    RunFrames(2);
    SettingsMenu* settings = TheWorld().Find<SettingsMenu>(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsOpen());
    Tap(GamepadButton::East);
    RunFrames(2);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_TRUE(pause->IsOpen()) << "back closes only the settings";
    EXPECT_TRUE(Find<Image>("/Menus/Shade").IsEnabled()) << "and the shift stays veiled";
    EXPECT_EQ(Time::Scale(), 0);
}
