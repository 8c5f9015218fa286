// Standing hints and table-bound texts: they follow the hint switch, the scene and the language.
#include "presentation/hud/standing_input_hint.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_box.h"
#include "frame/loc.h"
#include "frame/localized_text.h"
#include "persistence/settings/input_hint_settings.h"
#include "support/game_fixture.h"

namespace {
class StandingHintTest : public GameTest {
protected:
    // English is chosen before any hint is made, since the tests compare against English wording.
    void SetUp() override {
        StartGame();
        canvas = &TheWorld().CreateObject("Hud");
        canvas->AddComponent<UiBox>();
        canvas->AddComponent<Canvas>();
        Localization::Main().SelectLocale("en");
    }
    // The hint switch and the locale are global, so both are put back for the tests that follow.
    void TearDown() override {
        InputHintSettings::SetEnabled(true);
        Localization::Main().SelectLocale("zh-Hans");
    }

    // The row's two labels are wired before the hint is refreshed. Label and action are set after
    // the component was added, so the explicit Refresh is what makes it take them up.
    StandingInputHint& MakeHint(const std::string& name, const std::string& key) {
        SceneObject& object = TheWorld().CreateObject(name, canvas);
        object.AddComponent<UiBox>();
        SceneObject& label = TheWorld().CreateObject("Label", &object);
        label.AddComponent<UiBox>();
        InputHintRow& row = object.AddComponent<InputHintRow>();
        row.actionLabel = &label.AddComponent<Text>();
        SceneObject& keyText = TheWorld().CreateObject("Key", &object);
        keyText.AddComponent<UiBox>();
        row.keyLabel = &keyText.AddComponent<Text>();
        auto& hint = object.AddComponent<StandingInputHint>();
        hint.label = Loc::UI(key);
        hint.action.path = "Player/Journal";
        hint.Refresh();
        return hint;
    }
    static float Alpha(const StandingInputHint& hint) { return hint.GetComponent<UiGroup>()->Alpha(); }
    static std::string Label(const StandingInputHint& hint) {
        return hint.GetComponent<InputHintRow>()->actionLabel->GetText();
    }

    SceneObject* canvas = nullptr;
};
}  // namespace

// The two hints share label and action and differ in their object's name alone: "JournalHint" is
// held back, while "JournalHint 2" shows.
TEST_F(StandingHintTest, HintsFollowTheSwitchExceptTheJournalHintOfTheShift) {
    StandingInputHint& journal = MakeHint("JournalHint", "hint.journal");
    StandingInputHint& other = MakeHint("JournalHint 2", "hint.journal");
    RunFrames(1);
    EXPECT_EQ(Alpha(journal), 0) << "the journal has its own button in the shift";
    EXPECT_FALSE(journal.IsAvailable());
    EXPECT_FLOAT_EQ(Alpha(other), 0.7f);
    EXPECT_EQ(Label(other), "Journal");
    EXPECT_FALSE(other.GetComponent<InputHintRow>()->keyLabel->GetText().empty()) << "the key of the binding";

    InputHintSettings::SetEnabled(false);
    // No frame runs between the switch and the check, so hints must react within the call. Turning
    // the switch on again must not bring the journal hint up with the others.
    EXPECT_EQ(Alpha(other), 0);
    InputHintSettings::SetEnabled(true);
    EXPECT_FLOAT_EQ(Alpha(other), 0.7f);
    EXPECT_EQ(Alpha(journal), 0);
}

TEST_F(StandingHintTest, TextsFollowTheSelectedLanguage) {
    StandingInputHint& hint = MakeHint("Hint", "hint.journal");
    SceneObject& title = TheWorld().CreateObject("Title", canvas);
    title.AddComponent<UiBox>();
    Text& text = title.AddComponent<Text>();
    title.AddComponent<LocalizedText>().SetEntry(Loc::UI("settings.back"));
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "Back");
    // Both the bound text and the hint change during SelectLocale itself; no frame is run before
    // they are read.
    Localization::Main().SelectLocale("zh-Hans");
    EXPECT_EQ(text.GetText(), "返回");
    EXPECT_EQ(Label(hint), "日志");
    // While the title is off the locale goes back to English, so reactivating it has to read the
    // entry afresh rather than wait for another change of language.
    title.SetActive(false);
    Localization::Main().SelectLocale("en");
    EXPECT_EQ(text.GetText(), "返回") << "an inactive text does not listen";
    title.SetActive(true);
    EXPECT_EQ(text.GetText(), "Back") << "and catches up when it is shown again";
}
