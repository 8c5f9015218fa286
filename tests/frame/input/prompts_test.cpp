/*
 * Checks that the control scheme follows the device behind the last performed action, and that
 * prompts take their sprite and text from the glyph entries for that scheme. An action is
 * performed only while its map is enabled, so the fixture enables the UI map and a test that needs
 * the Player map enables it itself.
 */
#include "frame/input/input_glyph_set.h"
#include "frame/input/input_prompt_resolver.h"
#include "frame/input/input_scheme_tracker.h"

#include "engine/input/input_action_asset.h"
#include "frame/input/input_driver.h"
#include "support/game_fixture.h"

namespace {

class PromptTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        changes = InputSchemeTracker::OnSchemeChanged().Subscribe([this](const std::string& s) { seen.push_back(s); });
        Input().FindAsset("Marvolk")->FindMap("UI")->Enable();
    }
    const InputAction* Interact() { return Input().FindAsset("Marvolk")->FindAction("Player/Interact"); }

    InputDriver devices{Input()};
    std::vector<std::string> seen;
    Subscription changes;
};

TEST_F(PromptTest, TheSchemeFollowsTheDeviceOfThePerformedActionAndPromptsWithIt) {
    Input().FindAsset("Marvolk")->FindMap("Player")->Enable();
    InputGlyphSet glyphs;
    // An entry with an empty scheme serves as the general one, and scheme names match whatever
    // their case: `gamepad` here answers for `Gamepad`.
    glyphs.entries = {{"", "E", "", "Use"}, {"gamepad", "X", "pad_west", ""}};
    EXPECT_EQ(InputPromptResolver::Resolve(Interact(), &glyphs).text, "Use");

    devices.PadButton(GamepadButton::West, true);
    RunFrames(1);
    devices.PadButton(GamepadButton::West, false);
    devices.PadButton(GamepadButton::South, true);
    RunFrames(1);
    EXPECT_EQ(InputSchemeTracker::Current(), "Gamepad");
    EXPECT_TRUE(InputSchemeTracker::IsGamepad());
    EXPECT_EQ(seen, std::vector<std::string>{"Gamepad"}) << "a second action of the same scheme says nothing";
    const InputPrompt prompt = InputPromptResolver::Resolve(Interact(), &glyphs);
    EXPECT_EQ(prompt.sprite, "pad_west");
    EXPECT_EQ(prompt.text, Interact()->BindingDisplayString("Gamepad")) << "an empty override keeps the key";

    devices.Key(Key::E, true);
    RunFrames(1);
    EXPECT_EQ(InputSchemeTracker::Current(), "Keyboard&Mouse");
}

TEST_F(PromptTest, TouchPromptsUseTheGamepadEntries) {
    EXPECT_EQ(InputPromptResolver::ResolveScheme("Touch"), "Gamepad");
    EXPECT_TRUE(InputSchemeTracker::SchemeOf(nullptr).empty());
    InputGlyphSet glyphs;
    // The general entry comes first and its key also matches, so pad_a shows that an entry for the
    // scheme itself wins over it, even with its key written in the other case.
    glyphs.entries = {{"", "A", "any_a", ""}, {"Gamepad", "a", "pad_a", ""}};
    struct Case {
        std::string scheme, sprite;
    };
    for (const Case& c : {Case{"Gamepad", "pad_a"}, Case{"Touch", "pad_a"}, Case{"Keyboard&Mouse", "any_a"}})
        EXPECT_EQ(InputPromptResolver::ResolveKey(std::string("A"), c.scheme, &glyphs).sprite, c.sprite) << c.scheme;
}

TEST_F(PromptTest, NoActionOrNoGlyphsLeavesTheKeyAsItIs) {
    // No action gives no text at all, while a bare key without glyphs keeps its name and has an
    // empty sprite.
    EXPECT_FALSE(InputPromptResolver::Resolve(nullptr, nullptr).text) << "the display falls back to its own key";
    const InputPrompt plain = InputPromptResolver::ResolveKey(std::string("Q"), nullptr);
    EXPECT_EQ(plain.text, "Q");
    EXPECT_TRUE(plain.sprite.empty());
}

}  // namespace
