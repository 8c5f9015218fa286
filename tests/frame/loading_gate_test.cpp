// The loading cover over a shift: it holds play back until every part is ready, and when the shift
// cannot become ready it leads back to a working menu by tap, Submit or the gamepad.
#include "engine/host/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_box.h"
#include "frame/data_only/ui_text.h"
#include "frame/input/input_driver.h"
#include "frame/localized_text.h"
#include "frame/player/player.h"
#include "frame/shift_loading_overlay.h"
#include "frame/shift_readiness.h"
#include "support/game_fixture.h"

namespace {
/// A save manager's entry that a test decides.
class FakeEntry : public Component, public IShiftEntry {
public:
    AUTHORED(FakeEntry)
    ShiftEntryState answer{true, false};
    bool throws = false;
    int asked = 0;
    // The answer {false, false} means still waiting, {true, false} ready and {false, true} failed.
    // The call is counted before the throw, so failing calls count too.
    ShiftEntryState PrepareMobileEntry(Player&, const ICarveWarmUp*) override {
        ++asked;
        if (throws) throw std::runtime_error("the slot is damaged");
        return answer;
    }
};

class LoadingGateTest : public GameTest {
protected:
    LoadingGateTest() : keys(Input()) {}
    void SetUp() override { StartGame("Floor"); }
    // The flag is static and outlives the test's world, so a test that stops under the cover would
    // otherwise leave play blocked for the next one.
    void TearDown() override { ShiftLoadingOverlay::BlocksGameplay = false; }

    /// Covers a reload of the gameplay scene and gives it a shift entry in place of its own once the
    /// scene stands.
    FakeEntry* CoverReload(ShiftEntryState answer, bool throws = false) {
        FakeEntry* entry = nullptr;
        // The subscription ends with this function, so later loads, such as the menu's, get no
        // fake entry.
        Subscription loaded = SceneLoader::Loaded().Subscribe([&](Scene&) {
            // The scene's own entries are switched off before the fake is created. In the other
            // order FindAll could return the fake as well and switch it off. The cast relies on
            // each entry also being a Component.
            for (IShiftEntry* own : TheWorld().FindAll<IShiftEntry>()) dynamic_cast<Component*>(own)->SetEnabled(false);
            entry = &TheWorld().CreateObject("Save manager").AddComponent<FakeEntry>();
            entry->answer = answer;
            entry->throws = throws;
        });
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. On a
        // timeout the caller gets null.
        EXPECT_TRUE(ShiftLoadingOverlay::StartCoveredReload("Gameplay"));
        EXPECT_TRUE(RunUntil([&] { return entry != nullptr; }, std::chrono::seconds(5)));
        return entry;
    }
    // Looked up afresh on each call, since the cover goes away once it has lifted. Null then means
    // that no cover is left.
    ShiftLoadingOverlay* Overlay() { return TheWorld().Find<ShiftLoadingOverlay>(); }

    InputDriver keys;
};
}  // namespace

TEST_F(LoadingGateTest, TheCoverLiftsOnceTheEntryIsPreparedAndTheBodyHasSettled) {
    // Neither ready nor failed, so the cover must keep waiting and asking.
    FakeEntry* entry = CoverReload({false, false});
    RunFor(std::chrono::seconds(2));
    EXPECT_TRUE(ShiftLoadingOverlay::BlocksGameplay);
    EXPECT_FALSE(TheWorld().Find<Player>()->ControlsEnabled()) << "no walking under the cover";
    EXPECT_GT(entry->asked, 10) << "asked each frame until it answers";
    // The overlay reads the new answer the next time it asks, with no other signal from the test.
    entry->answer = {true, false};
    ASSERT_TRUE(RunUntil([] { return !ShiftLoadingOverlay::BlocksGameplay; }, std::chrono::seconds(2)));
    EXPECT_TRUE(log.Contains("[Shift loading] Ready: save, 4 carve variants, touch movement and grounded motor."));
    RunFrames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(TheWorld().Find<Player>()->ControlsEnabled());
}

TEST_F(LoadingGateTest, AFailedEntryLeadsBackToTheMenuByEveryRoad) {
    enum class Press { Click, Enter, South };
    struct Road {
        const char* name;
        bool throws;
        Press press;
    };
    // The roads pair the two ways to fail, a failed answer and an exception, with the three ways
    // out. From the second road on, the reload starts in the main menu that the road before led
    // to.
    const Road roads[] = {
        {"click", false, Press::Click}, {"Enter", true, Press::Enter}, {"south", false, Press::South}};
    for (const Road& road : roads) {
        CoverReload({false, true}, road.throws);
        // The entry is asked once the pile's carve warm-up is done.
        RunUntil([&] { return Overlay() && Overlay()->HasFailed(); }, std::chrono::seconds(3));
        ASSERT_NE(Overlay(), nullptr) << road.name;
        EXPECT_TRUE(Overlay()->HasFailed()) << road.name;
        EXPECT_NE(Overlay()->Caption()->GetText().find("存档"), std::string::npos) << "the save-kept caption";
        // Save is the one part reported as not ready, so the failure comes from the entry and not
        // from the carve warm-up or the player.
        EXPECT_TRUE(log.Contains("[Shift loading] Not ready: player=True, input=True, save=False, carve=True"));
        RunFrames(1);
        EXPECT_FALSE(Engine::Current().HostInput().MouseCaptured()) << road.name << ": the desktop frees the mouse";
        if (road.press == Press::Click) Overlay()->Caption()->GetComponent<Button>()->Press();
        if (road.press == Press::Enter) keys.Key(Key::Enter, true);
        if (road.press == Press::South) keys.PadButton(GamepadButton::South, true);
        RunFrames(1);
        // Both are released whichever road was taken, so the next round starts with nothing held
        // down.
        keys.Key(Key::Enter, false);
        keys.PadButton(GamepadButton::South, false);
        RunFrames(3);
        EXPECT_FALSE(ShiftLoadingOverlay::BlocksGameplay) << road.name;
        EXPECT_NE(TheWorld().FindScene("MainMenu"), nullptr) << road.name;
        EXPECT_EQ(Overlay(), nullptr) << road.name;
    }
}

TEST_F(LoadingGateTest, TheCoverKeepsItsOwnCaptionWhenTheLanguageChanges) {
    SceneObject& cover = TheWorld().CreateObject("Cover");
    cover.AddComponent<UiBox>();
    cover.AddComponent<Canvas>();
    SceneObject& signal = TheWorld().CreateObject("ShiftLoadingSignal", &cover);
    signal.AddComponent<UiBox>();
    SceneObject& label = TheWorld().CreateObject("LoadingLabel", &signal);
    label.AddComponent<UiBox>();
    const Text& caption = label.AddComponent<Text>();
    // This component would write its own entry into the label at a language change. The cover has
    // to stop that, or the caption would turn into the difficulty's name.
    label.AddComponent<LocalizedText>().SetEntry(UIText::DifficultyHard);
    cover.AddComponent<ShiftLoadingOverlay>().PrepareMobileCover();
    const std::string prepared = caption.GetText();
    // Either language will do, because the test does not choose the locale it starts in.
    EXPECT_TRUE(prepared == "Preparing your workstation…" || prepared == "正在准备工位…") << prepared;
    const std::string before = Localization::Main().SelectedLocale();
    // Going through both locales makes sure that at least one step is a real change, whichever was
    // selected before.
    for (const char* locale : {"en", "zh-Hans"}) {
        Localization::Main().SelectLocale(locale);
        RunFrames(1);
        EXPECT_EQ(caption.GetText(), prepared) << locale;
    }
    // The locale belongs to the shared tables, so it is put back for later tests.
    Localization::Main().SelectLocale(before);
}
