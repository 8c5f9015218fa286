/*
 * Checks the texts and pixels that the touch layer builds from plain values, with no game running.
 * Expected strings are written out whole, so a change in spacing, rounding or line breaks fails
 * here.
 */
#include "frame/input/touch/touch_overlay_panels.h"
#include "frame/input/touch/touch_peel_readout.h"
#include "frame/input/touch/touch_visual_style.h"

#include <gtest/gtest.h>

namespace {

TEST(TouchTextsTest, ThePeelReadoutShowsTenthsAndTheEstimate) {
    // Shares are cut to tenths of a percent: 0.12345 becomes 123, shown as 12.3%. The estimate
    // fits 15 + 450 * 0.12345 / 0.97 = 72.3, shown as 0.72.
    TouchPeelState state{0.12345f, 0.97f, 0.0f, 0.05f, 0.9f, 2, 15, TouchPeelState::Price{1000, 0.9, 0.5, 1}};
    TouchPeelReading reading = TouchPeelReading::From(state, false);
    EXPECT_EQ(reading.Text(),
              "Peeled 12.3% / goal 97.0%   Rot 0.0%   Blood 2\nWaste 5.0%   Yield 90.0%   Est. 0.72₽");
    EXPECT_EQ(reading.Headline(), "Peeled 12.3% / goal 97.0%") << "what matters first stands alone";
    EXPECT_NEAR(reading.TowardsGoal(), 123.0f / 970.0f, 1e-6f);
    // 990 of 970 would be 1.02, so the ratio is capped at 1.
    reading.peeled = 990;
    EXPECT_EQ(reading.TowardsGoal(), 1.0f) << "past the goal the bar stays full";
    state.completeThreshold = 0;
    EXPECT_EQ(*TouchPeelReading::From(state, false).estimate, 15 + 450) << "a threshold of 0 counts as 1e-5";
    state.price.reset();
    EXPECT_EQ(TouchPeelReading::From(state, true).Text(),
              "已削 12.3% / 目标 0.0%　腐烂 0.0%　血污 2\n损耗 5.0%　出成 90.0%");
}

TEST(TouchTextsTest, TheJournalListsTheActivePageAndItsObjectives) {
    EXPECT_EQ(TouchOverlayPanels::Journal(std::nullopt, false), "<b>Quest journal</b>\n\nNo active quest.");
    // The page index counts from zero, so 3 is shown as 4/9. The blank description gets no line.
    TouchJournalPage page{"Warm-up", "  ", 3, 9, {{"Peel three  1/3", false}, {"Rip a sack", true}}};
    EXPECT_EQ(TouchOverlayPanels::Journal(page, false),
              "<b>Quest journal</b>\n\n<b>Warm-up</b>  4/9\n\n–  Peel three  1/3\n✓  Rip a sack");
}

TEST(TouchTextsTest, TheKeycapHasTransparentCornersAndAnOpaqueCentre) {
    const UiImageData keycap = TouchVisualStyle::KeycapPixels();
    EXPECT_EQ(keycap.rgba[3], 0);
    EXPECT_EQ(keycap.rgba[(12 * 24 + 12) * 4 + 3], 255);
    const UiImageData capsule = TouchVisualStyle::CapsulePixels();
    // Alpha is every fourth byte, so index 3 is the corner pixel.
    EXPECT_EQ(capsule.rgba[3], 0);
    EXPECT_GT(capsule.rgba[(32 * 64 + 32) * 4 + 3], 240);
}

}  // namespace
