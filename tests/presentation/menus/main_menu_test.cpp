// The main menu played by keys, a gamepad and its own operations: what shows first, what a press
// selects, and the flags a shift is begun or resumed with.
#include "engine/core/preferences.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/death_reload.h"
#include "frame/game_session.h"
#include "frame/panels/android_menu_skin.h"
#include "frame/player/player.h"
#include "menu_fixture.h"

#include <chrono>

namespace {
// Joins the captured log into one string so that a failed check prints what was logged.
std::string Lines(const LogCapture& log) {
    std::string text;
    for (const std::string& line : log.lines) text += line + "\n";
    return text;
}

// Makes a slot marked as holding a save, with its time given in seconds since the Unix epoch.
MenuSlotInfo SavedAt(int32_t slot, int64_t unixSeconds) {
    return {slot, true, std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds))};
}
}  // namespace

TEST_F(MenuTest, EnterTwiceBeginsAFirstShiftOnNormalDuty) {
    // Plants leftovers of an earlier run, three deaths and hard duty, so the checks below prove
    // that a new shift clears or overwrites them.
    Preferences::Main().SetInt(DeathReload::DeathsKey, 3);
    GameSession::PendingDifficulty = Difficulty::Hard;
    StartMenu();
    EXPECT_FALSE(FindObject("/Menu Canvas/Main/Continue")->ActiveSelf()) << "no save: no continue";
    // Nothing is selected yet, so Enter presses the page's default: the new shift first, then
    // normal duty on the next page.
    Press(Key::Enter);
    EXPECT_EQ(Page(), "Difficulty");
    Press(Key::Enter);
    EXPECT_TRUE(ShiftLoadingOverlay::BlocksGameplay) << "the cover holds the shift";
    EXPECT_EQ(GameSession::PendingDifficulty, Difficulty::Normal);
    EXPECT_TRUE(GameSession::StartFresh);
    // -1 stands for no slot to load.
    EXPECT_EQ(GameSession::PendingLoadSlot, -1);
    EXPECT_FALSE(Preferences::Main().HasKey(DeathReload::DeathsKey));
    // The checks after this look into the loaded shift, so the test stops here, with the log, if
    // it never became ready.
    ASSERT_TRUE(RunUntilShiftReady()) << Lines(log);
    EXPECT_NE(TheWorld().Find<Player>(), nullptr);
    EXPECT_EQ(TheWorld().FindScene("MainMenu"), nullptr);
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->Owner().Name(), "Camera") << "the menu's dusk view is gone with its scene";
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << Lines(log);
}

TEST_F(MenuTest, OneEnterResumesTheNewestSave) {
    // Slot 3 was saved 100,000,000 seconds after slot 0, so it is the newest by time, whatever its
    // place in the map.
    saves.slots = {{0, SavedAt(0, 1'700'000'000)}, {3, SavedAt(3, 1'800'000'000)}};
    StartMenu();
    EXPECT_TRUE(FindObject("/Menu Canvas/Main/Continue")->ActiveSelf());
    EXPECT_TRUE(FindObject("/Menu Canvas/Main/Load")->ActiveSelf());
    const std::string info = Find<Text>("/Menu Canvas/Main/Continue/Info").GetText();
    EXPECT_NE(info.find("3 · "), std::string::npos) << info;
    Press(Key::Enter);
    EXPECT_TRUE(ShiftLoadingOverlay::BlocksGameplay);
    EXPECT_FALSE(GameSession::StartFresh);
    EXPECT_EQ(GameSession::PendingLoadSlot, 3);
}

TEST_F(MenuTest, AGamepadAloneWorksEveryPage) {
    StartMenu();
    // One press, with the page and the selected control expected after it. Page() is empty while
    // the records are open, hence the blank in the second step.
    struct Step {
        GamepadButton button;
        const char* page;
        const char* selected;
    };
    // The first press selects the page's first control and moves on from it, as in every panel.
    const Step steps[] = {
        {GamepadButton::DpadDown, "Main", "Records"},   {GamepadButton::South, "", "Back"},
        {GamepadButton::East, "Main", "New shift"},     {GamepadButton::DpadDown, "Main", "Records"},
        {GamepadButton::DpadDown, "Main", "Settings"},  {GamepadButton::DpadDown, "Main", "Credits"},
        {GamepadButton::South, "Credits", "Back"},      {GamepadButton::South, "Main", "New shift"},
        {GamepadButton::South, "Difficulty", "Normal"}, {GamepadButton::DpadDown, "Difficulty", "Hard"},
        {GamepadButton::East, "Main", "New shift"},
    };
    // Each step starts from where the one before left the menu, so their order matters. Going back
    // with a gamepad selects "New shift" again, not the control that opened the page.
    for (const Step& step : steps) {
        Tap(step.button);
        EXPECT_EQ(Page(), step.page);
        EXPECT_EQ(Selected(), step.selected) << "on " << step.page;
    }
}

TEST_F(MenuTest, UnderKeysTheControlThatEnterPressesShowsItsMarkAndTheArrowsStartFromIt) {
    StartMenu();
    // Reads the mark on each button rather than the selection, because under keys a control can be
    // marked with nothing selected.
    const auto marked = [this] {
        std::vector<std::string> names;
        for (const char* name : {"New shift", "Records", "Settings", "Credits", "Quit"}) {
            const Selectable& control = Find<Selectable>(std::string("/Menu Canvas/Main/") + name);
            if (control.selectionMark->ActiveSelf()) names.push_back(name);
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(Selected(), "") << "keys and mouse keep nothing selected";
    EXPECT_EQ(marked(), Names{"New shift"}) << "but Enter's control is marked";
    Press(Key::DownArrow);
    EXPECT_EQ(Selected(), "Records") << "the first arrow moves on from the marked control";
    EXPECT_EQ(marked(), Names{"Records"});
    Press(Key::Enter);
    EXPECT_TRUE(FindObject("/Menu Canvas/Records")->ActiveSelf());
    Press(Key::Escape);
    EXPECT_EQ(marked(), Names{"New shift"}) << "back on the main page, its default is marked again";
    // The default is marked but not selected, and the first press moves on from it, so the mark
    // goes to "Records" and leaves "New shift".
    Tap(GamepadButton::DpadDown);
    EXPECT_EQ(marked(), Names{"Records"}) << "a gamepad shows only its selection";
}

TEST_F(MenuTest, UnderKeysTheSettingsMarkFollowsTheChosenTabAndEnterStaysOnItsPage) {
    StartMenu();
    Menu().ShowSettings();
    RunFrames(1);
    const std::string tabs = "/Menu Canvas/Settings/Sheet/Tabs/";
    // Gathers the marks of all six tabs, so a mark left behind on the old tab would show as a
    // second name.
    const auto marked = [&] {
        std::vector<std::string> names;
        for (const char* name : {"Display", "Audio", "Controls", "Comfort", "HUD", "Language"})
            if (Find<Selectable>(tabs + name).selectionMark->ActiveSelf()) names.push_back(name);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(marked(), Names{"Display"});
    // Presses the button directly, as a click would, without a key that could move the mark by
    // itself.
    Find<Button>(tabs + "Audio").Press();
    RunFrames(1);
    EXPECT_EQ(marked(), Names{"Audio"}) << "a click on a tab moves the mark off the first one";
    Press(Key::Enter);
    // The "Master" row belongs to the audio tab, so finding it active shows that Enter did not
    // switch the page back to the display settings.
    EXPECT_TRUE(FindObject("/Menu Canvas/Settings/Sheet/Rows/Content/Master")->ActiveSelf())
        << "Enter presses the tab on show, not the first";
    EXPECT_EQ(marked(), Names{"Audio"});
    Press(Key::Escape);
    Menu().ShowSettings();
    RunFrames(1);
    EXPECT_EQ(marked(), Names{"Display"}) << "the menu opens again on its first page";
}

TEST_F(MenuTest, AFirstStartAsksForTheBrightnessFirstAndEnterConfirmsIt) {
    StartMenu(true);
    EXPECT_EQ(Page(), "") << "the pages wait for the brightness";
    EXPECT_TRUE(FindObject("/Brightness")->ActiveSelf());
    // Back is tried from both the keyboard and the gamepad; neither may close the sheet or show a
    // page behind it.
    Press(Key::Escape);
    Tap(GamepadButton::East);
    EXPECT_EQ(Page(), "") << "back does not bring the pages up under the sheet";
    EXPECT_TRUE(FindObject("/Brightness")->ActiveSelf());
    Press(Key::Enter);
    EXPECT_FALSE(FindObject("/Brightness")->ActiveSelf());
    // Confirming stores the gamma even though the player changed nothing.
    EXPECT_TRUE(Preferences::Main().HasKey(SettingsStore::KeyGamma));
    EXPECT_EQ(Page(), "Main");
    Tap(GamepadButton::DpadDown);
    EXPECT_EQ(Selected(), "Records") << "the gamepad is back on the pages";
}

TEST_F(MenuTest, BothRoadsReachTheSettingsAndBackReturnsToWhereTheyCameFrom) {
    StartMenu();
    Menu().ShowSettings();
    RunFrames(1);
    EXPECT_TRUE(FindObject("/Menu Canvas/Settings")->ActiveSelf());
    // The settings are not among the pages that Page() names, so an empty answer here means the
    // main page has been put away.
    EXPECT_EQ(Page(), "");
    Press(Key::Escape);
    EXPECT_FALSE(FindObject("/Menu Canvas/Settings")->ActiveSelf());
    EXPECT_EQ(Page(), "Main");
}

TEST_F(MenuTest, BackNeverQuitsAndIsIgnoredWhileLoading) {
    StartMenu();
    Menu().ShowQuit();
    // The first Escape leaves the quit page. The second is pressed on the main page, where there
    // is nothing to go back to, and must change nothing.
    Press(Key::Escape);
    EXPECT_EQ(Page(), "Main");
    Press(Key::Escape);
    EXPECT_EQ(Page(), "Main");
    Menu().BeginShift();
    // Index 2 is hard duty.
    Menu().PickDifficulty(2);
    EXPECT_EQ(GameSession::PendingDifficulty, Difficulty::Hard);
    // Even turns press Enter and odd ones Escape, five of each, so the load meets both a repeated
    // confirm and a repeated back.
    for (int i = 0; i < 10; ++i) Press(i % 2 ? Key::Escape : Key::Enter);
    EXPECT_TRUE(RunUntilShiftReady()) << "keys hammered during the load do no harm";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Lines(log);
}

TEST_F(MenuTest, ASlotThatDoesNotExistLoadsNothing) {
    saves.slots = {{1, SavedAt(1, 1'700'000'000)}};
    StartMenu();
    // With slot 1 alone filled, these are a negative index and two numbers without a save. Loading
    // slot 1 afterwards shows that the refusal is not a general one.
    for (int slot : {-1, 2, 6}) Menu().LoadSlot(slot);
    EXPECT_FALSE(Menu().IsLoading());
    Menu().LoadSlot(1);
    EXPECT_TRUE(Menu().IsLoading());
    EXPECT_EQ(GameSession::PendingLoadSlot, 1);
}

TEST(MainMenuDescription, NamesTheSlotAndItsLocalTime) {
    // A slot without a save has no time to tell, so the separator before the time is absent.
    EXPECT_EQ(MainMenuController::DescribeContinue({0, false, {}}).find("·"), std::string::npos);
    // The written time depends on the machine's time zone, so the test looks for the slot's digit
    // and the separator instead of a full text.
    const std::string described = MainMenuController::DescribeContinue(SavedAt(3, 1'800'000'000));
    EXPECT_NE(described.find('3'), std::string::npos);
    EXPECT_NE(described.find(" · "), std::string::npos) << described;
}

TEST_F(MenuTest, TheMenuLooksAtTheGreatPileFromItsMoonlitSideBesideThePanel) {
    StartMenu();
    const Camera& eye = *Camera::Main();
    ASSERT_EQ(eye.Owner().Name(), "Menu Camera");
    const Vec3 pile{9.0f, 1.3f, 21.0f};  // the centre that the pile's data gives
    // The moon's forward is the way its light travels; turned round, it points from the pile to
    // the moon.
    const Vec3 towardMoon = -FindObject("/Lighting/Moon")->Forward();
    const Vec3 fromPile = eye.Owner().Position() - pile;
    // A dot product over x and z, with height left out. It is positive when camera and moon lie
    // less than a quarter turn apart as seen from the pile, so the lit side is in view.
    EXPECT_GT(fromPile.x * towardMoon.x + fromPile.z * towardMoon.z, 0) << "the side the moon lights faces the view";
    // x and y are pixels, with y counted upwards, and z is the depth, which would be negative
    // behind the camera. On a view of 1280x720 the pile must fall between x 640 and 1280 and below
    // y 432.
    const Vec3 seen = eye.WorldToScreenPoint(pile);
    const Vec2 screen{float(eye.PixelViewport().width), float(eye.PixelViewport().height)};
    EXPECT_GT(seen.z, 0) << "in front of the view";
    EXPECT_GT(seen.x, screen.x * 0.5f) << "right of the menu's panel";
    EXPECT_LT(seen.x, screen.x);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, screen.y * 0.6f) << "below the horizon";
}

namespace {
class PhoneMenuTest : public MenuTest {
protected:
    PhoneMenuTest() : MenuTest(HostProfile::Phone) {}
    // The colour of a button's text tells which skin it wears.
    Color LabelInk(const std::string& button) { return FindObject(button)->GetComponentInChildren<Text>()->color; }
};

/// A corner button beside the pages rather than on one of them.
Button& CornerButton(World& world, SceneObject& canvas) {
    SceneObject& object = world.CreateObject("Corner records", &canvas);
    auto& rect = object.AddComponent<UiBox>();
    rect.SetSizeDelta({160, 40});
    Image& face = object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &face;
    SceneObject& label = world.CreateObject("Label", &object);
    label.AddComponent<UiBox>().Stretch();
    label.AddComponent<Text>().SetText("Records");
    return button;
}
}  // namespace

TEST_F(PhoneMenuTest, EachPageIsSkinnedForAFingerAsItShowsAndSoIsACornerRecordsButton) {
    StartMenu();
    EXPECT_EQ(LabelInk("/Menu Canvas/Main/New shift"), AndroidMenuSkin::Ivory);
    Menu().ShowCredits();
    // The skin is put on when a page is shown, so frames run before the ink is read.
    RunFrames(2);
    EXPECT_EQ(LabelInk("/Menu Canvas/Credits/Back"), AndroidMenuSkin::Ivory);
    Button& corner = CornerButton(TheWorld(), *FindObject("/Menu Canvas"));
    // The button is handed over after the menu has started, and showing the main page again is
    // what gets it skinned although it lies on no page.
    Menu().recordsButton = &corner;
    Menu().ShowMain();
    RunFrames(2);
    EXPECT_EQ(corner.Owner().GetComponentInChildren<Text>()->color, AndroidMenuSkin::Ivory);
}

TEST_F(MenuTest, TheDesktopKeepsThePagesPaperButtons) {
    StartMenu();
    EXPECT_NE(FindObject("/Menu Canvas/Main/New shift")->GetComponentInChildren<Text>()->color, AndroidMenuSkin::Ivory);
}

TEST_F(PhoneMenuTest, EveryPageLiesWholeOnTheScreenFromSixteenByTenToTwentyByNine) {
    StartMenu();
    // Pairs each page's object name with the menu method that opens it, so that one loop can show
    // and check them in turn.
    const std::pair<const char*, void (MainMenuController::*)()> pages[] = {
        {"Main", &MainMenuController::ShowMain},
        {"Difficulty", &MainMenuController::BeginShift},
        {"Records", &MainMenuController::ShowLeaderboards},
        {"Credits", &MainMenuController::ShowCredits},
        {"Quit", &MainMenuController::ShowQuit},
        {"Saves", &MainMenuController::ShowSaves},
        {"Settings", &MainMenuController::ShowSettings}};
    const ::Canvas& canvas = Find<::Canvas>("/Menu Canvas");
    for (IVec2 screen : {IVec2(1280, 800), IVec2(1280, 720), IVec2(2400, 1080), IVec2(2340, 1080)}) {
        Engine::Current().SetScreen(screen, 0);
        for (const auto& [name, show] : pages) {
            // Goes through the main page before each one, so a page is always opened from the same
            // state and not from the one checked before it.
            Menu().ShowMain();
            RunFrames(2);
            (Menu().*show)();
            RunFrames(2);
            SceneObject& page = *FindObject(std::string("/Menu Canvas/") + name);
            ASSERT_TRUE(page.ActiveInHierarchy()) << name;
            // Read anew for each page, since the canvas size may change with the screen. It is in
            // the same canvas units as the rectangles below.
            const Vec2 area = canvas.CanvasSize();
            std::vector<Image*> images;
            page.GetComponentsInChildren(images);
            for (const Image* image : images) {
                const UiRect rect = image->Rect()->CanvasRect();
                // Half a unit of slack absorbs rounding: on a canvas 1280 wide, a right edge at
                // 1280.4 passes and one at 1281 fails.
                EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f && rect.x + rect.width <= area.x + 0.5f &&
                            rect.y + rect.height <= area.y + 0.5f)
                    << name << " at " << screen.x << "x" << screen.y << ": " << image->Owner().Name() << " runs off";
            }
        }
    }
}
