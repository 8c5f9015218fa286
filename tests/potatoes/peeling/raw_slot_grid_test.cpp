// The raw box's slot grid: how many slots a box holds, where they lie, and which one a potato gets.
#include "potatoes/peeling/workstation/raw_slot_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

RawSlotGrid Box(int columns = 0) {
    RawSlotGrid grid;
    grid.boxSize = {0.55f, 0.2f, 0.25f};  // one row deep
    grid.spacingX = grid.spacingZ = grid.layerHeight = 0.1f;
    grid.wallInset = 0.05f;
    grid.columns = columns;
    grid.capacity = 30;
    return grid;
}

TEST(RawSlotGrid, RowHoldsWhatThePitchAllowsCappedByTheAuthoredCount) {
    struct Case {
        int columns;
        float spacing;
        std::vector<float> want;
    };
    const Case cases[] = {{0, 0.1f, {-0.15f, -0.05f, 0.05f, 0.15f}},
                          {3, 0.1f, {-0.1f, 0, 0.1f}},
                          {0, 0.05f, {-0.16f, -0.08f, 0, 0.08f, 0.16f}}};  // below 0.08 counts as 0.08
    for (const Case& c : cases) {
        RawSlotGrid grid = Box(c.columns);
        grid.spacingX = c.spacing;
        ASSERT_EQ(grid.Counts().x, int(c.want.size())) << c.columns << " " << c.spacing;
        std::vector<Vec3> occupied;
        std::vector<float> got;
        // Filling the bottom layer from the left puts each potato in the next slot along x.
        for (size_t i = 0; i < c.want.size(); ++i) {
            const auto slot = grid.Find(occupied, {-1, 0, 0});
            ASSERT_TRUE(slot);
            got.push_back(slot->local.x);
            occupied.push_back(slot->local);
        }
        std::sort(got.begin(), got.end());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-5f);
    }
}

TEST(RawSlotGrid, BottomFillsNearestFirstAndTheSecondLayerStandsOnParkedPotatoes) {
    RawSlotGrid grid = Box();
    std::vector<Vec3> occupied;
    const auto first = grid.Find(occupied, {0.06f, 0.3f, 0});
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->local.x, 0.05f, 1e-5f);
    EXPECT_NEAR(first->local.y, -0.05f, 1e-5f);
    EXPECT_EQ(first->support, -1);
    occupied.push_back(first->local);
    // With the bottom still open, a potato right above a parked one goes beside it, not on it.
    const auto beside = grid.Find(occupied, first->local + Vec3(0, 0.2f, 0));
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->local.y, -0.05f, 1e-5f);
    for (float x : {-0.15f, -0.05f, 0.15f}) occupied.push_back({x, -0.05f, 0});
    const auto upper = grid.Find(occupied, {0.06f, 0.3f, 0});
    ASSERT_TRUE(upper);
    EXPECT_NEAR(upper->local.y, 0.05f, 1e-5f);
    EXPECT_EQ(upper->support, 0) << "it rests on the first potato";
}

TEST(RawSlotGrid, FullOrDegenerateBoxesTakeNothing) {
    RawSlotGrid full = Box();
    full.capacity = 2;
    const std::vector<Vec3> two{{-0.15f, -0.05f, 0}, {-0.05f, -0.05f, 0}};
    EXPECT_FALSE(full.Find(two, {}));
    RawSlotGrid flat = Box();
    flat.boxSize.y = 0;
    EXPECT_FALSE(flat.Find({}, {}));
    RawSlotGrid squashed = Box();
    squashed.axisLengths.x = 0.001f;
    EXPECT_FALSE(squashed.Find({}, {}));
    RawSlotGrid none = Box();
    none.capacity = 0;
    EXPECT_FALSE(none.Find({}, {}));
}

}  // namespace
