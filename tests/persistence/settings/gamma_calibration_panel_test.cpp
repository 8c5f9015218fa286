// The first start's brightness sheet, built from its template in the running game.
#include "persistence/settings/gamma_calibration_panel.h"
#include "engine/core/preferences.h"
#include "engine/input/mouse.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_box.h"
#include "engine/ui/ui_event_router.h"
#include "persistence/settings/screen_gamma.h"
#include "persistence/settings/settings_service.h"
#include "persistence/settings/settings_store.h"
#include "support/game_fixture.h"

#include <cmath>

namespace {
// Loads the brightness sheet into a running floor scene, shows it, and confirms it once by a
// direct press and once by a real mouse click. Moving the slider only previews a value; confirming
// stores it, hides the sheet and runs the callback given to ShowIfNeeded. The potato mask is
// checked apart from the game, by sampling its pixels. Screen gamma outlives a test, so those that
// show the sheet set it back to 1.
class GammaCalibrationPanelTest : public GameTest {
protected:
    void SetUp() override {
        StartGame("Floor");
        std::string error;
        const AssetRef<Template> made = Templates::Load("settings/brightness", error);
        ASSERT_TRUE(made) << error;
        root = Templates::Instantiate(*made);
        RunFrames(1);
        panel = root->GetComponent<GammaCalibrationPanel>();
        ASSERT_NE(panel, nullptr);
    }

    SceneObject* root = nullptr;
    GammaCalibrationPanel* panel = nullptr;
};

// Takes a point in the silhouette's own frame. It must land inside the image, as the pixel index
// is not clamped.
uint8_t AlphaAt(const UiImageData& mask, Vec2 pq) {
    // Back from the silhouette's rotated frame to pixels.
    const float det = 0.9f * 0.9f + 0.44f * 0.44f;
    // Inverts p = 0.9x + 0.44y, q = -0.44x + 0.9y; det is 1.0036 since the pair is not quite unit
    // length. The eye at (-0.4, 0.12) comes back as about (-0.411, -0.068), which is pixel (23,
    // 37).
    const float x = (0.9f * pq.x - 0.44f * pq.y) / det, y = (0.44f * pq.x + 0.9f * pq.y) / det;
    const int px = int((x + 1) / 2 * GammaCalibrationPanel::PatchPixels);
    const int py = int((y + 1) / 2 * GammaCalibrationPanel::PatchPixels);
    return mask.rgba[size_t((py * GammaCalibrationPanel::PatchPixels + px) * 4 + 3)];
}
}  // namespace

TEST_F(GammaCalibrationPanelTest, AFirstStartPreviewsThenStoresTheBrightnessOnce) {
    int done = 0;
    ASSERT_TRUE(panel->ShowIfNeeded([&] { ++done; }));
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(UiEventRouter::Current()->Selected(), &panel->continueButton->Owner()) << "south or Enter confirms";
    EXPECT_GE(panel->continueButton->Owner().GetComponent<UiBox>()->sizeDelta.y, 64);

    panel->slider->SetValue(1.8f);
    EXPECT_TRUE(ScreenGamma::PassActive()) << "the whole screen previews the value";
    // A mid grey patch is shown as 0.5^(1 / 1.8), about 0.68: a higher gamma brightens it.
    EXPECT_NEAR(panel->patches[3]->color.r, std::pow(0.5f, 1 / 1.8f), 1e-5f);
    EXPECT_FALSE(SettingsStore::GammaCalibrated()) << "nothing is stored before confirming";

    panel->continueButton->Press();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(SettingsStore::GammaCalibrated());
    EXPECT_FLOAT_EQ(Preferences::Main().GetFloat(SettingsStore::KeyGamma), 1.8f);
    // Confirming stores the other settings along with gamma, but leaves the display ones out.
    EXPECT_TRUE(Preferences::Main().HasKey(SettingsStore::KeyFov));
    EXPECT_FALSE(Preferences::Main().HasKey(SettingsStore::KeyWindowMode)) << "the display is not stored";
    // Once calibrated, the call returns false, shows nothing and drops the callback.
    EXPECT_FALSE(panel->ShowIfNeeded([&] { ++done; }));
    EXPECT_FALSE(root->ActiveSelf());
    ScreenGamma::SetValue(1);
}

TEST(GammaPotatoMaskTest, ClearCornersSolidBodyAndShadedEyes) {
    const UiImageData mask = GammaCalibrationPanel::PotatoMask();
    ASSERT_EQ(mask.size, IVec2(80, 80));
    // First and last pixel of the first and last rows; 79 * 80 is where row 79 starts.
    for (size_t corner : {size_t(0), size_t(79), size_t(79 * 80), size_t(80 * 80 - 1)})
        EXPECT_EQ(mask.rgba[corner * 4 + 3], 0);
    EXPECT_EQ(AlphaAt(mask, {0.0f, 0.0f}), 255) << "the body between the eyes";
    // The eyes are partly clear: 0.3 * 255 = 76.5, give or take 20.4, so 57 to 96 passes.
    for (Vec2 eye : {Vec2(-0.4f, 0.12f), Vec2(0.22f, -0.21f), Vec2(0.4f, 0.2f)})
        EXPECT_NEAR(AlphaAt(mask, eye), 0.3f * 255, 0.08f * 255);
    // Red byte of the first pixel in row 40.
    EXPECT_EQ(mask.rgba[40 * 80 * 4], 255) << "white";
}

TEST_F(GammaCalibrationPanelTest, AClickOnContinueClosesTheSheetThatHoldsTheClickedPointer) {
    // The sheet's own event router goes with it while it is still dispatching the click.
    int done = 0;
    ASSERT_TRUE(panel->ShowIfNeeded([&] { ++done; }));
    // Lets the layout settle, so that the button's screen rectangle is the one the pointer will
    // hit.
    RunFrames(2);
    InputDevice* mouse = Input().FindDevice("Mouse");
    ASSERT_NE(mouse, nullptr);
    const Vec2 at = panel->continueButton->GetComponent<UiBox>()->ScreenRect().Center();
    // Move, press and release each get a frame of their own, so the router sees the pointer over
    // the button before it goes down.
    Input().Queue(mouse->Id(), Mouse::PositionEvent(at));
    RunFrames(1);
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, true));
    RunFrames(1);
    Input().Queue(mouse->Id(), Mouse::ButtonEvent(MouseButton::Left, false));
    RunFrames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(root->ActiveSelf());
    ScreenGamma::SetValue(1);
}
