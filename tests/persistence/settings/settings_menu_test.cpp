// The settings menu in the game: every control previews at once and stores nothing, saving stores what
// the next start loads, leaving with edits asks first, and the resets touch only what they should.
#include "settings_fixture.h"

#include "carving/peel_settings.h"
#include "engine/locale/localization.h"
#include "engine/render/scene_renderer.h"
#include "frame/game_session.h"
#include "frame/input/input_driver.h"
#include "frame/loc.h"
#include "frame/localized_text.h"
#include "frame/player/player_look.h"
#include "persistence/settings/hud_settings.h"
#include "persistence/settings/input_hint_settings.h"
#include "persistence/settings/screen_gamma.h"
#include "persistence/settings/settings_store.h"

#include <functional>

namespace {
// One row serves three checks: the condition is false before the change, true a frame after it,
// and false again once the edits are discarded.
struct LiveCase {
    const char* name;
    std::function<void()> change;
    // Asks the part of the game that uses the setting, not the menu's pending record, so a control
    // that only moves its own value fails.
    std::function<bool()> inForce;
};

/// Every text that keeps a "UI" entry shows that entry of `locale`'s table.
bool EveryTextIn(World& world, const std::string& locale) {
    const StringTable* table = Localization::Main().FindTable("UI", locale);
    for (LocalizedText* binder : world.FindAll<LocalizedText>()) {
        // Binders that are switched off or belong to another table prove nothing about this one
        // and are passed over, as all are when the table is missing.
        if (!binder->IsActiveAndEnabled() || binder->entry.table != "UI" || !table) continue;
        const std::string* wanted = table->Find(binder->entry.key);
        // A binder may name the text it fills; otherwise it is the Text on its own object.
        Text* text = binder->text ? binder->text.Get() : binder->Owner().GetComponent<Text>();
        // Entries with a brace are patterns whose values are filled in when shown, so the text on
        // screen rightly differs from the table.
        if (wanted && text && wanted->find('{') == std::string::npos && text->GetText() != *wanted) return false;
    }
    // Without a table the loop compares nothing, so this keeps a missing locale from counting as a
    // match.
    return table != nullptr;
}
}  // namespace

TEST_F(SettingsMenuTest, EveryControlTakesEffectAtOnceAndLeavingWithoutSavingPutsItBack) {
    const LiveCase cases[] = {
        {"brightness", [this] { SliderOf("Brightness").SetValue(1.6f); },
         [] { return ScreenGamma::PassActive() && ScreenGamma::Value() == 1.6f; }},
        {"field of view", [this] { SliderOf("Field of view").SetValue(72); }, [this] { return PlayerFov() == 72; }},
        {"music", [this] { SliderOf("Music").SetValue(0); }, [this] { return MusicGain() == 0; }},
        {"look", [this] { SliderOf("Look").SetValue(0.8f); },
         [this] { return player->Input().mouseSensitivity == 0.8f; }},
        {"invert", [this] { ToggleOf("Invert").SetIsOn(true); }, [this] { return player->Input().invertY; }},
        {"strictness", [this] { SliderOf("Strictness").SetValue(1); },
         [] { return PeelSettings::Strictness() == 1 && PeelSettings::IslandCap(2) == 2; }},
        {"HUD size", [this] { SliderOf("HUD size").SetValue(1.5f); }, [] { return HudSettings::Scale() == 1.5f; }},
        {"hints", [this] { ToggleOf("Hints").SetIsOn(false); }, [] { return !InputHintSettings::Enabled(); }},
        {"crosshair", [this] { StepperOf("Crosshair colour").SetValue(4); },
         [] { return HudSettings::CrosshairColor() == 4; }},
        {"quality", [this] { menu->QualityCards()[2]->Press(); },
         [] { return SceneRenderer::Current()->GetRenderer().Quality().name == "Mid"; }},
        {"frame limit", [this] { menu->FpsCards()[1]->Press(); },
         [this] { return application.TargetFrameRate() == 60; }},
        {"language", [this] { StepperOf("Language").SetValue(LocaleIndex("en")); },
         [this] { return Localization::Main().SelectedLocale() == "en" && EveryTextIn(TheWorld(), "en"); }},
    };
    // Gives the frame rate a known value other than 60, so the frame limit case is not in force
    // before its change.
    application.SetTargetFrameRate(30);
    const std::string stored = StoredText();
    // The edits pile up: no case is undone before the next, so each condition must hold whatever
    // the earlier previews did, and one discard at the end has to undo them all.
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.inForce()) << "not in force before the change";
        c.change();
        // Some effects, such as the renderer's quality and the texts of a new language, are looked
        // at only after a frame has run.
        RunFrames(1);
        EXPECT_TRUE(c.inForce());
        EXPECT_TRUE(menu->IsDirty());
    }
    EXPECT_EQ(StoredText(), stored) << "a preview stores nothing";
    menu->DiscardAndClose();
    RunFrames(1);
    EXPECT_FALSE(menu->IsOpen());
    for (const LiveCase& c : cases) EXPECT_FALSE(c.inForce()) << c.name << " is put back";
    EXPECT_TRUE(EveryTextIn(TheWorld(), "zh-Hans"));
    EXPECT_EQ(StoredText(), stored);
}

TEST_F(SettingsMenuTest, SaveAndRevertFollowTheEditsAndSavingStoresWhatTheNextStartLoads) {
    Button& save = Find<Button>("Menu canvas/Settings/Sheet/Footer/Save");
    Button& revert = Find<Button>("Menu canvas/Settings/Sheet/Footer/Revert");
    Slider& master = SliderOf("Master");
    EXPECT_FALSE(save.Interactable());
    master.SetValue(0.4f);
    EXPECT_TRUE(save.Interactable() && revert.Interactable());
    // The menu compares the pending record with the saved one and does not just note that
    // something moved, so going from 1 to 0.4 and back leaves nothing to save.
    master.SetValue(1);
    EXPECT_FALSE(save.Interactable() || revert.Interactable()) << "back at the saved value";
    master.SetValue(0.4f);
    SliderOf("Field of view").SetValue(64);
    save.Press();
    EXPECT_FALSE(menu->IsDirty());
    EXPECT_FALSE(save.Interactable());
    EXPECT_EQ(service->Current().Fov, 64);
    // Opens the preferences again from the disk, so that the load below reads what saving wrote
    // and not values still held in memory.
    Preferences::OpenMain(FileSystem::Disk(), dataFolder.Path());
    const GameSettings next = SettingsStore::Load(service->Resolutions(), service->Locales(), {});
    EXPECT_TRUE(next.Equals(service->Current()));
    EXPECT_FLOAT_EQ(next.MasterVolume, 0.4f);
    EXPECT_FALSE(Preferences::Main().HasKey(SettingsStore::KeyResolutionIndex)) << "the display is locked";
}

TEST_F(SettingsMenuTest, LeavingWithEditsAsksAndTheBackPressDismissesThePromptFirst) {
    SettingsConfirmPanel& unsaved = Prompt("Unsaved prompt");
    SliderOf("Brightness").SetValue(1.4f);
    // With edits pending, Close only raises the prompt. The next Close hides it, and a third
    // raises it again, so the menu never closes without an answer.
    menu->Close();
    EXPECT_TRUE(unsaved.IsVisible());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->FocusRoot(), &unsaved.Root()) << "the gamepad stays inside the prompt";
    menu->Close();
    EXPECT_FALSE(unsaved.IsVisible()) << "a second back press only hides the prompt";
    EXPECT_TRUE(menu->IsOpen());

    menu->Close();
    // Applying saves the edits and closes the menu in one step. Saving a brightness also marks the
    // gamma as calibrated.
    unsaved.OnApplyClicked();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FLOAT_EQ(service->Current().Gamma, 1.4f);
    EXPECT_TRUE(SettingsStore::GammaCalibrated());

    menu->Open();
    SliderOf("Brightness").SetValue(0.7f);
    menu->Close();
    // Cancel on this prompt means leaving without the edits, not staying in the menu.
    unsaved.OnCancelClicked();
    EXPECT_FALSE(menu->IsOpen());
    // The brightness returns from the previewed 0.7 to the 1.4 saved a moment ago, not to the
    // default of 1.
    EXPECT_FLOAT_EQ(ScreenGamma::Value(), 1.4f) << "discarding applies the saved record again";
}

TEST_F(SettingsMenuTest, ResetTabResetsOnlyTheRowsThePlayerSees) {
    struct TabCase {
        int tab;
        // One tab owns each of the three values, and tab 5 owns none of them, so at most one flag
        // is set.
        bool gamma, music, fov;  ///< Which of the three edits go back to their defaults.
    };
    for (const TabCase c :
         {TabCase{0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {5, false, false, false}}) {
        SCOPED_TRACE(c.tab);
        // All three are moved off their defaults of 1, 0.35 and 55 in each round, because Revert
        // at the end of the round before took them back to the saved record.
        SliderOf("Brightness").SetValue(1.5f);
        SliderOf("Music").SetValue(0.9f);
        SliderOf("Field of view").SetValue(75);
        menu->ShowTab(c.tab);
        menu->ResetTab();
        // Comparing the two booleans checks both directions: a value of this tab must be at its
        // default, and one of another tab must still hold its edit.
        EXPECT_EQ(menu->Pending().Gamma == 1, c.gamma);
        EXPECT_EQ(menu->Pending().MusicVolume == 0.35f, c.music);
        EXPECT_EQ(menu->Pending().Fov == 55, c.fov);
        EXPECT_EQ(menu->Pending().QualityIndex, menu->Saved().QualityIndex) << "the cards are not in the reset";
        menu->Revert();
    }
    // The full reset does reach the frame limit, which the reset of a single tab leaves to its
    // cards, but it still passes over the language.
    menu->ResetToDefaults();
    EXPECT_EQ(menu->Pending().FpsIndex, 0);
    EXPECT_EQ(menu->Pending().LocaleIndex, menu->Saved().LocaleIndex) << "a reset keeps the language";
}

TEST_F(SettingsMenuTest, AHardShiftLocksTheStrictnessUntilItIsSwitchedToNormal) {
    Button& toNormal = Find<Button>("Menu canvas/Settings/Sheet/Rows/Content/Difficulty/Switch");
    menu->ShowTab(3);
    // Press tells whether the button took the press, so false here means that the switch is locked
    // and no prompt can come up.
    EXPECT_FALSE(toNormal.Press()) << "on a Normal shift there is nothing to switch";
    EXPECT_FALSE(Prompt("Difficulty prompt").IsVisible());
    // The difficulty is changed outside the menu, so the tab is shown again and the pending edits
    // reverted before the lock is looked at.
    GameDifficulty::SetCurrent(Difficulty::Hard);
    menu->ShowTab(3);
    menu->Revert();
    Slider& strictness = SliderOf("Strictness");
    Text& word = Control<Text>("Strictness", "Value");
    RunFrames(1);
    EXPECT_FALSE(strictness.Interactable());
    // The slider's object is hidden and the "Locked" one beside it is shown in its place.
    EXPECT_FALSE(strictness.Owner().ActiveSelf());
    EXPECT_TRUE(FindObject("Menu canvas/Settings/Sheet/Rows/Content/Strictness/Locked")->ActiveSelf());
    menu->ResetTab();
    EXPECT_EQ(menu->Pending().PeelStrictness, 0) << "a locked slider is left alone";
    // The press only opens the prompt. The difficulty changes when the prompt is applied, and the
    // slider is unlocked in the same call.
    EXPECT_TRUE(toNormal.Press());
    SettingsConfirmPanel& prompt = Prompt("Difficulty prompt");
    ASSERT_TRUE(prompt.IsVisible());
    prompt.OnApplyClicked();
    EXPECT_FALSE(GameDifficulty::NoPeelForgiveness());
    EXPECT_FALSE(toNormal.Interactable()) << "once on Normal the switch is spent";
    EXPECT_TRUE(strictness.Interactable());
    EXPECT_EQ(strictness.Value(), 0) << "the pending strictness shows again";
    RunFrames(1);
    // The expected word is looked up by key in the selected language, so the check does not depend
    // on which one that is. A strictness of 0 reads as lenient.
    EXPECT_EQ(word.GetText(), Loc::Named("settings.strictness.lenient", "?"));
}

TEST_F(SettingsMenuTest, LookSensitivityChangesHowFarTheMouseTurnsThePlayer) {
    InputDriver devices{Input()};
    // Takes the yaw before and after the same 100 unit movement, so the result does not depend on
    // which way the player already faces.
    const auto turn = [&] {
        const float before = player->Look().Yaw();
        devices.MouseMotion({100, 0});
        RunFrames(1);
        return player->Look().Yaw() - before;
    };
    SliderOf("Look").SetValue(0.5f);
    // Saving first leaves no edits, so Close really closes and does not stop at the prompt. The
    // mouse is to turn the player and not act on the menu, and two frames pass before it moves.
    menu->Save();
    menu->Close();
    RunFrames(2);
    const float fast = turn();
    menu->Open();
    SliderOf("Look").SetValue(0.25f);
    menu->Save();
    menu->Close();
    RunFrames(2);
    // Without this check, a mouse that turned nothing would satisfy the comparison below with zero
    // on both sides.
    EXPECT_GT(fast, 0);
    // The turn is proportional to the setting: 0.25 is half of 0.5, so twice the slow turn must
    // match the fast one.
    EXPECT_NEAR(turn() * 2, fast, 1e-3);
}
