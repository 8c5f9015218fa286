// The settings menu's phone layout: the graphics block in place of the display rows, its texts in the
// selected language, its cards marking what is in force, and rows grown for a thumb.
#include "settings_fixture.h"

#include "engine/locale/localization.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/ui_screen.h"

namespace {
// The caption sits on a Text below the button's own object, so it is looked up among the children.
std::string CardCaption(const Ref<Button>& card) { return card->Owner().GetComponentInChildren<Text>(true)->GetText(); }
// The tint of its target graphic is what marks a card as chosen, so the exact colour is compared.
bool Chosen(const Ref<Button>& card) { return card->targetGraphic->color == SettingsMenu::MobileBrass; }
}  // namespace

TEST_F(SettingsMenuTest, ThePhoneBlockTakesThePlaceOfTheDisplayRowsButTheBrightnessRowStays) {
    ASSERT_NE(menu->MobileGraphics(), nullptr);
    menu->ShowTab(0);
    // The block must be visible with all its parents, while the rows below are asked for their own
    // flag, so a hidden parent cannot pass for a hidden row.
    EXPECT_TRUE(menu->MobileGraphics()->ActiveInHierarchy());
    for (const char* hidden : {"Quality", "Frame limit", "VSync", "Resolution", "Window"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(FindObject(std::string("Menu canvas/Settings/Sheet/Rows/Content/") + hidden)->ActiveSelf());
    }
    EXPECT_TRUE(FindObject("Menu canvas/Settings/Sheet/Rows/Content/Brightness")->ActiveSelf());
    EXPECT_EQ(menu->QualityCards().size(), 3u);
    EXPECT_EQ(menu->FpsCards().size(), 2u);
    // The toggle is locked as well as hidden, so it cannot be operated by other means either.
    EXPECT_FALSE(ToggleOf("VSync").Interactable());
    menu->ShowTab(1);
    EXPECT_FALSE(menu->MobileGraphics()->ActiveSelf()) << "the block belongs to its tab";
}

TEST_F(SettingsMenuTest, TheBlockSpeaksTheSelectedLanguageAndMarksWhatIsInForce) {
    struct LanguageCase {
        const char* locale;
        const char* summary;
        const char* firstCard;
        const char* touchLook;
    };
    // English comes last on purpose: the loop leaves it selected, and the captions and the summary
    // checked after the loop are in English.
    const LanguageCase cases[] = {
        {"zh-Hans", "当前   30 FPS    ·    渲染精度  75%", "性能", "触屏视角灵敏度"},
        {"en", "Current   30 FPS    ·    Render scale  75%", "Performance", "Touch Look Sensitivity"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.locale);
        // The stepper works with positions in the service's list of locales, so the code is turned
        // into its index first.
        StepperOf("Language").SetValue(LocaleIndex(c.locale));
        RunFrames(1);
        EXPECT_EQ(menu->MobileSummary()->GetText(), c.summary);
        EXPECT_EQ(CardCaption(menu->QualityCards()[0]), c.firstCard);
        EXPECT_EQ(Find<Text>("Menu canvas/Settings/Sheet/Rows/Content/Look/Label").GetText(), c.touchLook);
    }
    EXPECT_TRUE(Chosen(menu->QualityCards()[0])) << "a first start is on the lowest level";
    EXPECT_TRUE(Chosen(menu->FpsCards()[0]));
    // No frame runs after a press: the mark moves from one card to the other within the call.
    menu->FpsCards()[1]->Press();
    EXPECT_TRUE(Chosen(menu->FpsCards()[1]));
    EXPECT_FALSE(Chosen(menu->FpsCards()[0]));
    EXPECT_EQ(CardCaption(menu->FpsCards()[1]), "60 FPS");
    // The last quality card raises the render scale from 75% to 100%. The summary also keeps the
    // 60 FPS chosen before, so both cards feed one line.
    menu->QualityCards()[2]->Press();
    EXPECT_EQ(menu->MobileSummary()->GetText(), "Current   60 FPS    ·    Render scale  100%");
}

TEST_F(SettingsMenuTest, RowsGrowForAThumbAndOnlyMidSizedTextsAreEnlarged) {
    const SceneObject* master = FindObject("Menu canvas/Settings/Sheet/Rows/Content/Master");
    // A lower bound and not an exact height, so a row may be taller than the least a thumb needs.
    EXPECT_GE(master->GetComponent<LayoutHint>()->preferredHeight, 64);
    const Text& label = Find<Text>("Menu canvas/Settings/Sheet/Rows/Content/Master/Label");
    EXPECT_EQ(label.fontSize, 32) << "the row's 24 grows to 32";
    EXPECT_EQ(label.minSize, 29);
    // At 34 the arrow is just above the range that is enlarged, so it shows where the upper limit
    // takes hold.
    const Text& arrow = Find<Text>("Menu canvas/Settings/Sheet/Rows/Content/Language/Choice/Next");
    EXPECT_EQ(arrow.fontSize, 34) << "a text outside 18 to 32 keeps its size";
    const Text& tab = Find<Text>("Menu canvas/Settings/Sheet/Tabs/Audio/Label");
    EXPECT_EQ(tab.fontSize, 36);
}

TEST(SettingsMenuPhoneTest, RenderScaleRoundsHalvesToTheEvenPercent) {
    // 0.625 and 0.875 are exact in binary, so 62.5 and 87.5 are true halves. They go to 62 and 88,
    // the even neighbours; rounding halves up would give 63 for the first.
    for (auto [scale, percent] : {std::pair{0.625f, 62}, {0.875f, 88}, {0.75f, 75}, {1.0f, 100}})
        EXPECT_EQ(SettingsMenu::RenderScalePercent(scale), percent) << scale;
}

/// The settings on a phone, whose notch takes a strip at the left of the screen.
class SettingsMenuOnPhoneTest : public SettingsMenuTest {
protected:
    // The profile goes through the base constructors, so it is already set when SetUp starts the
    // game.
    SettingsMenuOnPhoneTest() : SettingsMenuTest(HostProfile::Phone) {}
    // The screen is static state and the test leaves it at another size, so it goes back to 1280
    // by 720 with the 51 pixel strip, 51 + 1229 = 1280, before the base class tears down.
    void TearDown() override {
        UiScreen::Set({1280, 720}, 0, {51, 0, 1229, 720});
        SettingsMenuTest::TearDown();
    }
};

TEST_F(SettingsMenuOnPhoneTest, TheSheetStaysInsideTheSafeAreaOnEveryScreenAndWhenTheScreenTurns) {
    struct ScreenCase {
        IVec2 size;
        UiRect safe;
    };
    // The last two screens have the same size. The first of them loses 64 pixels at the left, the
    // other 64 at the right, which is the same phone turned round.
    const ScreenCase screens[] = {{{1280, 720}, {51, 0, 1229, 720}},
                                  {{1280, 800}, {51, 0, 1229, 800}},
                                  {{1600, 720}, {64, 0, 1536, 720}},
                                  {{1600, 720}, {0, 0, 1536, 720}}};
    const UiBox& sheet = *FindObject("Menu canvas/Settings/Sheet")->GetComponent<UiBox>();
    for (const ScreenCase& screen : screens) {
        // The left edge is part of the trace because size alone would not tell the two 1600 by 720
        // cases apart.
        SCOPED_TRACE(testing::Message() << screen.size.x << "x" << screen.size.y << " from " << screen.safe.x);
        UiScreen::Set(screen.size, 0, screen.safe);
        // The new screen has to pass through the layout before the drawn rectangle is read.
        RunFrames(2);
        const UiRect drawn = sheet.ScreenRect();
        EXPECT_GE(drawn.x, screen.safe.x);
        EXPECT_LE(drawn.x + drawn.width, screen.safe.x + screen.safe.width);
        EXPECT_GE(drawn.y, screen.safe.y);
        EXPECT_LE(drawn.y + drawn.height, screen.safe.y + screen.safe.height);
        // Filling one direction is enough, so the sheet may keep its proportions. On the first
        // screen that means wider than about 1106 or higher than 648.
        EXPECT_TRUE(drawn.width > screen.safe.width * 0.9f || drawn.height > screen.safe.height * 0.9f)
            << "it takes the room there is";
    }
}
