// The font override of the systems object: Chinese draws in the Chinese face while it is selected, and
// the authored font comes back on leaving it or on switching the override off.
#include "persistence/settings/locale_font_override.h"

#include "engine/core/preferences.h"
#include "engine/locale/localization.h"
#include "persistence/settings/android_startup_locale_selector.h"
#include "persistence/settings/settings_store.h"
#include "support/game_fixture.h"

namespace {
// The face the swapped texts must carry, compared by name with Text::font. The rules built by hand
// in the exact-match test use it as their replacement too.
constexpr const char* Chinese = "Noto Sans CJK SC";

class LocaleFontOverrideTest : public GameTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests use fonts without
    // checking it for null.
    void SetUp() override {
        StartGame("Floor");
        fonts = TheWorld().Find<LocaleFontOverride>();
        ASSERT_NE(fonts, nullptr) << "the systems object carries the override";
    }
    // Setting the text counts as a change, so a text made while Chinese is selected is swapped in
    // the next frame, not before this returns. The reference lasts as long as its object does.
    Text& MakeText(const std::string& name) {
        SceneObject& object = TheWorld().CreateObject(name);
        Text& text = object.AddComponent<Text>();
        text.SetText("土豆 12");
        return text;
    }

    LocaleFontOverride* fonts = nullptr;
};
}  // namespace

TEST_F(LocaleFontOverrideTest, ChineseSwapsTextsAsTheyChangeAndEnglishPutsThemAllBackAtOnce) {
    // All that follows assumes that a first start selects Chinese, so the test stops here if it
    // does not.
    ASSERT_EQ(Localization::Main().SelectedLocale(), "zh-Hans");
    Text& first = MakeText("First");
    Text& second = MakeText("Second");
    EXPECT_EQ(first.font, Text::DefaultFont) << "swapped late in the frame, not in the notification";
    RunFrames(1);
    EXPECT_EQ(first.font, Chinese);
    EXPECT_EQ(second.font, Chinese);
    second.SetText("削皮");
    RunFrames(1);
    EXPECT_EQ(second.font, Chinese) << "a swapped text that changes again keeps the replacement";
    // No frame runs between this call and the checks below: fonts are put back within the locale
    // change itself, while a swap waits for the frame.
    Localization::Main().SelectLocale("en");
    EXPECT_EQ(first.font, Text::DefaultFont);
    EXPECT_EQ(second.font, Text::DefaultFont);
    EXPECT_EQ(fonts->SwappedCount(), 0u);
    // Coming back to Chinese does not go through the existing texts again. Only a text that
    // changes afterwards is swapped, which the two checks on the first text tell apart.
    Localization::Main().SelectLocale("zh-Hans");
    RunFrames(1);
    EXPECT_EQ(first.font, Text::DefaultFont) << "a text that does not change keeps its font";
    first.SetText("土豆 13");
    RunFrames(1);
    EXPECT_EQ(first.font, Chinese);
}

TEST_F(LocaleFontOverrideTest, SwitchingTheOverrideOffRestoresEveryTextWhileChineseStays) {
    Text& text = MakeText("Label");
    RunFrames(1);
    ASSERT_EQ(text.font, Chinese);
    // The fonts go back within this call, and the locale check below shows that the switch did it
    // and not a change of language.
    fonts->SetEnabled(false);
    EXPECT_EQ(text.font, Text::DefaultFont);
    EXPECT_EQ(Localization::Main().SelectedLocale(), "zh-Hans");
    text.SetText("新的");
    RunFrames(1);
    EXPECT_EQ(text.font, Text::DefaultFont) << "off is off";
}

TEST_F(LocaleFontOverrideTest, ARuleMatchesItsLocaleCodeExactly) {
    // The override on the systems object would swap the label itself and hide what the second one
    // does, so it is switched off first.
    fonts->SetEnabled(false);
    SceneObject& other = TheWorld().CreateObject("Other fonts");
    auto& lower = other.AddComponent<LocaleFontOverride>();
    // The code "zh-hans" differs from the selected "zh-Hans" only in the case of one letter, and
    // that is enough for its rule not to apply.
    lower.rules = {
        {Text::DefaultFont, "zh-hans", Chinese}, {"", "zh-Hans", Chinese}, {Text::DefaultFont, "zh-Hans", ""}};
    // The rules are filled in after the component was added, so it is switched off and on to start
    // with them in place.
    lower.SetEnabled(false);
    lower.SetEnabled(true);
    Text& text = MakeText("Label");
    RunFrames(1);
    EXPECT_EQ(text.font, Text::DefaultFont);
    EXPECT_FALSE(lower.Hooked()) << "no rule applies, so it does not even listen";
}

TEST_F(LocaleFontOverrideTest, ATextDestroyedWhileSwappedIsDroppedAtTheNextChange) {
    // The scene's own texts are swapped in this frame, so the count read next is a settled base
    // for the one text added later.
    RunFrames(1);
    const size_t scene = fonts->SwappedCount();
    Text& text = MakeText("Short-lived");
    RunFrames(1);
    ASSERT_EQ(fonts->SwappedCount(), scene + 1);
    TheWorld().Destroy(text.Owner());
    RunFrames(1);
    Localization::Main().SelectLocale("en");
    EXPECT_EQ(fonts->SwappedCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LocaleFontOverrideTest, TextsOfScenesComeAndGoneDoNotPileUpWhileTheLanguageStays) {
    // A shift loaded again and again in one language makes and destroys its texts each time.
    RunFrames(1);
    const size_t scene = fonts->SwappedCount();
    // Six rounds of 200 make 1200 swapped texts. The bound below allows fewer than 600 entries
    // above the base, so entries of destroyed texts may linger for a while but must not add up
    // over all rounds.
    constexpr int Rounds = 6, Texts = 200;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<SceneObject*> made;
        for (int i = 0; i < Texts; ++i) made.push_back(&MakeText(fmt::format("Text {}.{}", round, i)).Owner());
        // The texts must live through a frame to be swapped at all; destroyed before it, they
        // would leave no entries to pile up.
        RunFrames(1);
        ASSERT_EQ(made.size(), size_t(Texts));
        for (SceneObject* object : made) TheWorld().Destroy(*object);
        RunFrames(1);
    }
    EXPECT_LT(fonts->SwappedCount(), scene + 3 * Texts) << "of " << Rounds * Texts << " texts swapped, none live";
    Text& live = MakeText("Still here");
    RunFrames(1);
    EXPECT_EQ(live.font, Chinese);
    Localization::Main().SelectLocale("en");
    EXPECT_EQ(live.font, Text::DefaultFont) << "the entries that are kept still put their fonts back";
}

TEST_F(LocaleFontOverrideTest, TheStartingLanguageIsTheStoredOneOrElseSimplifiedChinese) {
    const std::vector<std::string> both{"en", "zh-Hans"};
    struct Case {
        const char* stored;
        std::vector<std::string> available;
        std::string chosen;
    };
    // "en" is kept because it is available, while "fr" is not in the list and gives way to
    // "zh-Hans".
    const Case cases[] = {{"", both, "zh-Hans"}, {"en", both, "en"}, {"fr", both, "zh-Hans"}, {"", {"en"}, ""}};
    for (const Case& c : cases) {
        Preferences::Main().SetString(SettingsStore::KeyLocale, c.stored);
        EXPECT_EQ(AndroidStartupLocaleSelector::GetStartupLocale(c.available), c.chosen)
            << "stored '" << c.stored << "'";
    }
}
