// The holders that carry the applied settings to the HUD, comfort, hint and binding users.
#include "engine/input/input_action_asset.h"
#include "engine/ui/canvas.h"
#include "persistence/settings/comfort_settings.h"
#include "persistence/settings/hud_scale.h"
#include "persistence/settings/hud_settings.h"
#include "persistence/settings/input_bindings.h"
#include "persistence/settings/input_hint_settings.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

namespace {
/// Puts every holder back to its first-start values, so tests do not leak into each other.
void ResetHolders() {
    // The holders are static and outlive a test. Their setters raise events on a change, so this
    // runs before a test subscribes and after its subscriptions are gone.
    HudSettings::SetScale(1);
    HudSettings::SetPeelHud(true);
    HudSettings::SetCrosshairColor(0);
    HudSettings::SetCrosshairSize(1);
    HudSettings::SetCrosshairShape(CrosshairShape::Square);
    ComfortSettings::SetSubtitleSize(1);
    ComfortSettings::SetSubtitleBackground(0);
    ComfortSettings::SetCameraShake(CameraShakeLevel::Full);
    InputHintSettings::SetEnabled(true);
}

// Resets on both sides of a test: before it, because another suite may have moved the values, and
// after it, so that the next suite starts clean.
class SettingsHoldersTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHolders(); }
    void TearDown() override { ResetHolders(); }
};
}  // namespace

TEST_F(SettingsHoldersTest, FloatSettersClampAndRaiseOnlyOnARealChange) {
    struct Case {
        const char* name;
        std::function<void(float)> set;
        std::function<float()> get;
        // These events carry no value, so a listener reads the getter. The HUD scale event passes
        // its value along and is checked on its own above the table.
        Event<>* plain;
        // The value passed in, outside the range, and the limit that the getter must then return.
        float wild, clamped;
    };
    // No scale can be -1, so any other value here shows that the event delivered one.
    float scaleRaised = -1;
    int scaleRaises = 0;
    // Declared after the two variables its callback refers to, and so destroyed before them.
    Subscription scale = HudSettings::ScaleChanged().Subscribe([&](float value) {
        scaleRaised = value;
        ++scaleRaises;
    });
    // 2 is cut to the upper limit of 1.5, and listeners get the cut value, not the one asked for.
    HudSettings::SetScale(2);
    EXPECT_EQ(HudSettings::Scale(), 1.5f);
    EXPECT_EQ(scaleRaised, 1.5f);
    HudSettings::SetScale(1.5f);
    // Floats near 1.5 lie about 1.2e-7 apart, so adding 1e-8 rounds back to 1.5 and the setter
    // sees an equal value.
    HudSettings::SetScale(1.5f + 1e-8f);
    EXPECT_EQ(scaleRaises, 1) << "the same size again is no change";

    // Crosshair size is tried at both ends, 9 giving 3 and 0.1 giving 0.5. Each expected value
    // differs from the one in force before its case, or no event would be raised.
    const Case cases[] = {
        {"crosshair size", HudSettings::SetCrosshairSize, HudSettings::CrosshairSize, &HudSettings::CrosshairChanged(),
         9, 3},
        {"crosshair size low", HudSettings::SetCrosshairSize, HudSettings::CrosshairSize,
         &HudSettings::CrosshairChanged(), 0.1f, 0.5f},
        {"subtitle size", ComfortSettings::SetSubtitleSize, ComfortSettings::SubtitleSize,
         &ComfortSettings::SubtitleStyleChanged(), 0.5f, 0.8f},
        {"subtitle background", ComfortSettings::SetSubtitleBackground, ComfortSettings::SubtitleBackground,
         &ComfortSettings::SubtitleStyleChanged(), 4, 1},
    };
    for (const Case& c : cases) {
        int raises = 0;
        // Made anew for each case, because cases share events: one counter kept across the table
        // would mix their raises.
        Subscription counted = c.plain->Subscribe([&] { ++raises; });
        c.set(c.wild);
        EXPECT_EQ(c.get(), c.clamped) << c.name;
        // Setting the limit itself after a value beyond it is no change, which holds only if the
        // setter clamps before it compares.
        c.set(c.clamped);
        EXPECT_EQ(raises, 1) << c.name;
    }
}

TEST_F(SettingsHoldersTest, CrosshairColourIsAnIndexIntoTheNamedColours) {
    int raises = 0;
    Subscription counted = HudSettings::CrosshairChanged().Subscribe([&] { ++raises; });
    // Colours run from 0 to 4. The raises add up to three: one for the two calls that end at 4,
    // one for -1 landing on 0, and one for the shape, whose second call changes nothing.
    HudSettings::SetCrosshairColor(7);
    HudSettings::SetCrosshairColor(4);
    EXPECT_EQ(HudSettings::CrosshairColor(), 4);
    EXPECT_EQ(raises, 1);
    // Red, green and blue come from the chosen colour, and the argument becomes the alpha.
    EXPECT_EQ(HudSettings::CrosshairIdleColor(0.6f), (Color{1, 0.62f, 0.2f, 0.6f}));
    HudSettings::SetCrosshairColor(-1);
    EXPECT_EQ(HudSettings::CrosshairColor(), 0);
    HudSettings::SetCrosshairShape(CrosshairShape::Circle);
    HudSettings::SetCrosshairShape(CrosshairShape::Circle);
    EXPECT_EQ(raises, 3);
}

TEST_F(SettingsHoldersTest, CameraShakeScalesByLevelAndHintsRaiseOnChange) {
    const std::pair<CameraShakeLevel, float> levels[] = {
        {CameraShakeLevel::Off, 0}, {CameraShakeLevel::Reduced, 0.35f}, {CameraShakeLevel::Full, 1}};
    for (auto [level, scale] : levels) {
        ComfortSettings::SetCameraShake(level);
        EXPECT_EQ(ComfortSettings::CameraShakeScale(), scale);
    }
    std::vector<bool> seen;
    Subscription hints = InputHintSettings::Changed().Subscribe([&](bool on) { seen.push_back(on); });
    // Hints start enabled after the reset, so of the four calls only the first false and the first
    // true are changes.
    for (bool on : {false, false, true, true}) InputHintSettings::SetEnabled(on);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(SettingsHoldersTest, HudScaleLaysTheCanvasOutForASmallerScreenAndPutsItBack) {
    // A bare world is enough here, since HudScale needs only a canvas beside it and the static HUD
    // settings.
    World world;
    SceneObject& scaling = world.CreateObject("Hud");
    Canvas& canvas = scaling.AddComponent<Canvas>();
    canvas.referenceResolution = {1920, 1080};
    scaling.AddComponent<HudScale>();
    SceneObject& fixed = world.CreateObject("Fixed");
    Canvas& pixels = fixed.AddComponent<Canvas>();
    // This canvas ignores the screen size, so its scale factor has to carry the HUD size; for the
    // other canvas it is the reference resolution.
    pixels.scaleWithScreen = false;
    pixels.scaleFactor = 2;
    fixed.AddComponent<HudScale>();
    world.RunFrame();

    // A larger HUD means a smaller reference: 1920 / 1.5 is 1280 and 1080 / 1.5 is 720. The fixed
    // canvas multiplies instead, 2 * 1.5 = 3. Both follow within the call, without a frame.
    HudSettings::SetScale(1.5f);
    EXPECT_EQ(canvas.referenceResolution, Vec2(1280, 720));
    EXPECT_EQ(pixels.scaleFactor, 3);
    scaling.SetActive(false);
    fixed.SetActive(false);
    EXPECT_EQ(canvas.referenceResolution, Vec2(1920, 1080));
    EXPECT_EQ(pixels.scaleFactor, 2);
    // The scale is applied to the authored 1920 by 1080, which switching off had put back. Applied
    // to an already scaled size it would shrink further each time.
    scaling.SetActive(true);
    EXPECT_EQ(canvas.referenceResolution, Vec2(1280, 720)) << "enabled again, it takes the size in force";
}

namespace {
class InputBindingsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    // Applied bindings and the rebind flag are reached through static calls and would carry over
    // into the next test, so both are reset here.
    void TearDown() override {
        InputBindings::Apply("");
        InputBindings::SetRebindInProgress(false);
    }
    // The braces of the JSON are doubled because fmt reads single ones as placeholders; the one
    // single pair takes the key's path. The result moves Jump from the space bar to that key.
    static std::string JumpOn(const char* key) {
        return fmt::format(
            R"({{"overrides": [{{"action": "Player/Jump", "binding": "<Keyboard>/space", "path": "{}"}}]}})", key);
    }
};
}  // namespace

TEST_F(InputBindingsTest, AppliedTextIsKeptAndBadTextLeavesTheDefaults) {
    InputActionAsset* asset = InputBindings::Asset();
    ASSERT_NE(asset, nullptr);
    InputBindings::Apply(JumpOn("<Keyboard>/j"));
    EXPECT_TRUE(InputBindings::HasOverrides(asset));
    // Capture writes out the overrides the asset has now, so it also shows one set on the asset
    // directly, as the Interact check below relies on.
    const std::string captured = InputBindings::Capture();
    EXPECT_NE(captured.find("<Keyboard>/j"), std::string::npos);

    // The same text again is skipped: an override made since stays untouched.
    asset->SetOverride(*asset->FindAction("Player/Interact"), "<Keyboard>/e", "<Keyboard>/f");
    InputBindings::Apply(JumpOn("<Keyboard>/j"));
    EXPECT_NE(InputBindings::Capture().find("<Keyboard>/f"), std::string::npos);

    // Bad text also removes the overrides set above. It is not remembered as applied, so the
    // second attempt is parsed again and not skipped as a repeat, which gives one warning for each
    // attempt.
    for (int attempt = 0; attempt < 2; ++attempt) InputBindings::Apply("{not json");
    EXPECT_FALSE(InputBindings::HasOverrides(asset));
    EXPECT_EQ(InputBindings::AppliedText(), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "bad text is tried, and warned about, every time";

    InputBindings::Apply(JumpOn("<Keyboard>/k"));
    InputBindings::Apply("");
    EXPECT_FALSE(InputBindings::HasOverrides(asset));
    EXPECT_EQ(InputBindings::Capture(), "");
}
