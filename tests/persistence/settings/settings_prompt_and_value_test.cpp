// The settings prompt's countdown and root, and the value texts beside the sliders.
#include "engine/scene/world.h"
#include "persistence/settings/settings_confirm_panel.h"
#include "persistence/settings/settings_slider_value.h"

#include <gtest/gtest.h>

namespace {
using Format = SettingsSliderValue::Format;
}  // namespace

TEST(SettingsConfirmPanelTest, TheTimerShowsWholeSecondsLeftRoundedUpAndNeverBelowZero) {
    World world;
    SceneObject& prompt = world.CreateObject("Prompt");
    SceneObject& timer = world.CreateObject("Timer", &prompt);
    auto& panel = prompt.AddComponent<SettingsConfirmPanel>();
    panel.timerText = &timer.AddComponent<Text>();
    // 4.2 seconds show as 5 and 0.01 as 1, so the prompt doesn't read zero while time is left.
    // Exactly 3 stays 3, which rules out truncating and adding one, and an overrun of three
    // seconds is held at 0.
    for (auto [left, shown] : {std::pair{4.2f, "5"}, {0.01f, "1"}, {-3.0f, "0"}, {3.0f, "3"}}) {
        panel.UpdateTimer(left);
        EXPECT_EQ(panel.timerText->GetText(), shown) << left;
    }
    // The loop leaves "3" in the text, so a "0" here must have been written by Show itself,
    // without waiting for a later timer update.
    panel.Show(0);
    EXPECT_EQ(panel.timerText->GetText(), "0");
}

TEST(SettingsConfirmPanelTest, WithoutARootItShowsItselfAndIsVisibleByItsOwnFlag) {
    World world;
    SceneObject& parent = world.CreateObject("Menu");
    SceneObject& prompt = world.CreateObject("Prompt", &parent);
    auto& panel = prompt.AddComponent<SettingsConfirmPanel>();
    panel.Hide();
    EXPECT_FALSE(prompt.ActiveSelf());
    // With the parent inactive the prompt isn't active in the hierarchy, so IsVisible can only be
    // true by reading the prompt's own flag.
    parent.SetActive(false);
    panel.Show(3);
    EXPECT_TRUE(panel.IsVisible()) << "its own flag, though its parent is hidden";
    int applied = 0, cancelled = 0;
    // The counters are declared before the subscriptions that capture them by reference, so they
    // are destroyed after them.
    Subscription a = panel.OnApply().Subscribe([&] { ++applied; });
    Subscription c = panel.OnCancel().Subscribe([&] { ++cancelled; });
    panel.OnApplyClicked();
    panel.RequestCancel();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST(SettingsSliderValueTest, EachFormatWritesTheValueTheWayItsLanguageDoes) {
    struct Case {
        float value;
        Format format;
        const char* culture;
        std::string shown;
    };
    // Halves go to the even number: 2.5 shows 2 and 3.5 shows 4. Only NormalizedPercent uses the
    // range: (0.625 - 0.25) / (1 - 0.25) is 0.5, hence 50%, while plain Percent shows 0.35 as 35%
    // within the same range.
    const Case cases[] = {
        {0.35f, Format::Percent, "en", "35%"},
        {1.25f, Format::Decimal, "de", "1,25"},
        {1.25f, Format::Decimal, "", "1.25"},
        {2.5f, Format::Integer, "en", "2"},
        {3.5f, Format::Integer, "en", "4"},
        {55.4f, Format::Degrees, "en", "55°"},
        {0.625f, Format::NormalizedPercent, "en", "50%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsSliderValue::Describe(c.value, {0.25f, 1}, c.format, c.culture), c.shown)
            << c.value << " in '" << c.culture << "'";
    EXPECT_NE(SettingsSliderValue::Describe(0.35f, {0, 1}, Format::Percent, "de"), "35%") << "German spaces its sign";
}

TEST(SettingsSliderValueTest, EachStrictnessStepHasItsOwnWordAndAHardShiftTheStrictest) {
    struct Case {
        float value;
        const char* key;
    };
    // A value between steps takes the nearest one: 0.2 is closer to 0 than to 0.5, so it is
    // lenient. A value of 2 lies past the last step and still gets the strict key.
    for (const Case c : {Case{0, "settings.strictness.lenient"},
                         {0.2f, "settings.strictness.lenient"},
                         {0.5f, "settings.strictness.fair"},
                         {1, "settings.strictness.strict"},
                         {2, "settings.strictness.strict"}})
        EXPECT_STREQ(SettingsSliderValue::StrictnessKey(c.value), c.key) << c.value;
}
