/*
 * Checks the bindings as data: overrides saved to text and applied again, bad override text,
 * faulty bindings files, and questions about what is bound. Where it matters, a test also sends
 * key events through Frame, so an override is judged by what the keys do and not just by the
 * stored text. Refusals are checked through the captured log as well as the return value.
 */
#include "input_fixture.h"

#include "engine/input/control_scheme.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST_F(InputTest, OverridesRoundTripThroughText) {
    InputAction& jump = Action("Jump");
    // An override is found by its action and the path in the bindings file, which is why one key
    // of the Move composite can be replaced by itself.
    ASSERT_TRUE(asset->SetOverride(jump, "<Keyboard>/space", "<Keyboard>/j"));
    ASSERT_TRUE(asset->SetOverride(Action("Move"), "<Keyboard>/w", "<Keyboard>/upArrow"));
    // The text has to be taken before the overrides are removed, since it is all that is left to
    // restore them from.
    const std::string text = asset->SaveOverrides();
    asset->RemoveAllOverrides();
    EXPECT_FALSE(asset->HasOverrides());
    EXPECT_EQ(jump.BindingDisplayString(ControlScheme::KeyboardMouse), "Space");

    EXPECT_TRUE(asset->ApplyOverrides(text));
    EXPECT_EQ(asset->SaveOverrides(), text);
    EXPECT_EQ(jump.BindingDisplayString(ControlScheme::KeyboardMouse), "J");
    // The old key must be dead and the new one alive: Space no longer jumps, and the up arrow
    // takes the place of W, giving (0, 1).
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true), Keyboard::KeyEvent(Key::UpArrow, true)});
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_EQ(Action("Move").ReadVector2(), Vec2(0, 1));
    Frame(keyboard, {Keyboard::KeyEvent(Key::J, true)});
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(InputTest, AnEmptyOverrideUnbindsAndEmptyTextRestoresTheDefaults) {
    // An empty path is an override in its own right, not the lack of one. The round trip below
    // checks that the saved text keeps the difference.
    ASSERT_TRUE(asset->SetOverride(Action("Jump"), "<Keyboard>/space", ""));
    EXPECT_TRUE(asset->ApplyOverrides(asset->SaveOverrides()));
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true)});
    EXPECT_FALSE(Action("Jump").IsPressed());
    // Empty text is valid input that means no overrides, so the call succeeds.
    EXPECT_TRUE(asset->ApplyOverrides(""));
    EXPECT_EQ(asset->SaveOverrides(), "");
    // Space has been held since before, so the restored binding answers without a new key event.
    Frame();
    EXPECT_TRUE(Action("Jump").IsPressed());
}

TEST_F(InputTest, OverrideTextThatCannotBeReadIsIgnoredWithOneWarning) {
    const char* cases[] = {
        "not json",
        R"({"overrides": 3})",
        R"({"overrides": [{"action": "Player/Jump", "binding": "<Keyboard>/space"}]})",
        R"({"overrides": [{"action": "Player/Fly", "binding": "<Keyboard>/space", "path": "<Keyboard>/j"}]})",
        R"({"overrides": [{"action": "Player/Jump", "binding": "<Keyboard>/k", "path": "<Keyboard>/j"}]})",
        R"({"overrides": [{"action": "Player/Jump", "binding": "<Keyboard>/space", "path": "<Keyboard>/nope"}]})",
        // A good entry before a bad one is not applied either.
        R"({"overrides": [{"action": "Player/Interact", "binding": "<Keyboard>/e", "path": "<Keyboard>/f"},
                          {"action": "Player/Jump", "binding": "<Keyboard>/space", "path": "<Joystick>/x"}]})",
    };
    for (const char* text : cases) {
        // Cleared for each text, so the count below covers one refusal.
        log.lines.clear();
        // Sets a working override first. The refused text must remove it as well, leaving the
        // defaults and not a mix of old and new.
        ASSERT_TRUE(asset->SetOverride(Action("Jump"), "<Keyboard>/space", "<Keyboard>/j"));
        EXPECT_FALSE(asset->ApplyOverrides(text)) << text;
        ASSERT_EQ(log.Problems().size(), 1u) << text;
        EXPECT_THAT(log.Problems()[0], StartsWith("warning: Unable to apply saved input bindings: ")) << text;
        EXPECT_FALSE(asset->HasOverrides()) << text;
    }
    // The default keys are tried once after all the texts. E matters for the last one, whose first
    // entry would have moved Interact to F.
    Frame(keyboard, {Keyboard::KeyEvent(Key::Space, true), Keyboard::KeyEvent(Key::E, true)});
    EXPECT_TRUE(Action("Jump").IsPressed());
    EXPECT_TRUE(Action("Interact").IsPressed());
}

// A fault anywhere in the file refuses the whole file: the call returns null and logs one error,
// starting with the file's name and containing the text in names. Bindings are counted from 1 in
// these messages.
TEST_F(InputTest, ABindingsFileWithAFaultIsRefusedWithOneErrorNamingIt) {
    struct Case {
        const char* json;
        const char* names;
    };
    const Case cases[] = {
        {R"({"maps": [{"name": "P", "actions": [{"name": "Go", "bindings": [{"path": "<Keyboard>/ww"}]}]}]})",
         "P/Go binding 1: unknown control '<Keyboard>/ww'"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "Go", "bindings": [{"path": "<Keyboard>/w", "groups": ["Pad"]}]}]}]})",
         "unknown group 'Pad'"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "Go", "kind": "button"}]}]})", "P/Go: unknown field 'kind'"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "Go", "type": 3}]}]})",
         "P/Go: field 'type' has the wrong type"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "Go", "type": "trigger"}]}]})", "unknown action type"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "Go"}, {"name": "Go"}]}]})", "repeated action name"},
        {"{", "not JSON"},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        EXPECT_EQ(input.LoadActions(c.json, "input/broken.json"), nullptr) << c.json;
        ASSERT_EQ(log.Problems().size(), 1u) << c.json;
        EXPECT_THAT(log.Problems()[0], StartsWith("error: input/broken.json: ")) << c.json;
        EXPECT_THAT(log.Problems()[0], HasSubstr(c.names)) << c.json;
    }
}

// The answer depends on the device as well as the control's name, and it follows the binding mask
// at once, with no frame run in between.
TEST_F(InputTest, BoundControlsAreKnownPerDevice) {
    EXPECT_TRUE(Action("Move").IsBoundTo(gamepad, "leftStick"));
    EXPECT_FALSE(Action("Move").IsBoundTo(gamepad, "rightStick"));
    EXPECT_TRUE(Action("Move").IsBoundTo(keyboard, "w"));
    player().SetBindingMask(std::string(ControlScheme::Gamepad));
    EXPECT_FALSE(Action("Move").IsBoundTo(keyboard, "w"));
}
