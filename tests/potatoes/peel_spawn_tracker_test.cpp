// Shavings come off each patch of a potato's skin once, and a path that gave none gives its patches back.
#include "potatoes/peeling/peel_spawn_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every position in these tests is read against this edge: x from 0 up to 6 mm is cell 0, 7 mm
// lies in cell 1, 20 mm in cell 3.
constexpr float Cell = 0.006f;

TEST(PeelSpawnTrackerTest, PointsShareAKeyOnlyWithinOneCell) {
    const PeelSpawnTracker tracker(Cell);
    struct Case {
        Vec3 a, b;
        bool same;
    };
    // Each false pair straddles a cell border: 0.0055 / 0.006 floors to 0 but 0.0065 / 0.006 to 1.
    // The pair around zero needs floor, since truncating would put -0.0005 and 0.0005 both in cell
    // 0.
    const Case cases[] = {
        {Vec3(0.001f, 0.002f, 0.003f), Vec3(0.002f, 0.002f, 0.003f), true},
        {Vec3(0.0055f, 0.001f, 0.001f), Vec3(0.0065f, 0.001f, 0.001f), false},
        {Vec3(-0.0005f, 0.001f, 0.001f), Vec3(0.0005f, 0.001f, 0.001f), false},
        {Vec3(0.001f, 0.0119f, -0.02f), Vec3(0.001f, 0.0121f, -0.02f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tracker.CellKey(c.a) == tracker.CellKey(c.b), c.same) << c.a.x << " " << c.b.x;
    EXPECT_EQ(tracker.CellKey(Vec3(0)), 0);
    EXPECT_EQ(tracker.CellKey(Vec3(0.007f, 0, 0)), 73856093);
    EXPECT_EQ(tracker.CellKey(Vec3(0, -0.001f, 0)), -19349663);
    // NaN is expected at the lowest 32-bit cell index; the product is formed in 64 bits, where it
    // fits.
    EXPECT_EQ(tracker.CellKey(Vec3(NAN, 0, 0)), int64_t(std::numeric_limits<int32_t>::min()) * 73856093);
}

TEST(PeelSpawnTrackerTest, ACellFeedsTwoCellEdgesOfPathThenIsUsedUp) {
    PeelSpawnTracker tracker(Cell);
    const Vec3 start(0.001f, 0.001f, 0.001f), along(0.003f, 0.001f, 0.001f);
    ASSERT_TRUE(tracker.BeginStroke(start));
    float fed = 0;
    // The running total goes 5, 10, 15 mm: the third step starts below the 12 mm limit and is paid
    // whole, the other seven return 0.
    for (int i = 0; i < 10; ++i) fed += tracker.ConsumeNewLength(along, 0.005f);
    EXPECT_FLOAT_EQ(fed, 0.015f) << "fed while below 12 mm, the step that crosses it included";
    EXPECT_EQ(tracker.ConsumeNewLength(Vec3(0.007f, 0.001f, 0.001f), 0.004f), 0.004f) << "the next cell feeds";
    tracker.EndPath(true);
    EXPECT_TRUE(tracker.IsConsumed(start));
    EXPECT_FALSE(tracker.BeginStroke(along)) << "a consumed cell starts no new path";
    EXPECT_EQ(tracker.ConsumeNewLength(along, 0.002f), 0);
    EXPECT_FLOAT_EQ(tracker.TotalConsumed(), 0.019f);

    // The limit becomes 3 × 12 = 36 mm. Seven steps reach 35 mm, so the eighth is still paid whole
    // and ends at 40 mm.
    tracker.SetWorldScale(3);
    ASSERT_TRUE(tracker.BeginStroke(Vec3(0.05f, 0, 0)));
    fed = 0;
    for (int i = 0; i < 20; ++i) fed += tracker.ConsumeNewLength(Vec3(0.051f, 0, 0), 0.005f);
    EXPECT_FLOAT_EQ(fed, 0.040f) << "a larger potato lets a cell feed three times as much";
}

TEST(PeelSpawnTrackerTest, APathWithoutAShavingGivesItsCellsBack) {
    PeelSpawnTracker tracker(Cell);
    ASSERT_TRUE(tracker.BeginStroke(Vec3(0)));
    // Committing the first path before the second begins shows that a later EndPath(false) undoes
    // only its own cells, 1 and 3, and their 4 mm.
    tracker.EndPath(true);
    ASSERT_TRUE(tracker.BeginStroke(Vec3(0.01f, 0, 0)));
    tracker.ConsumeNewLength(Vec3(0.02f, 0, 0), 0.004f);
    tracker.EndPath(false);
    EXPECT_TRUE(tracker.IsConsumed(Vec3(0)));
    EXPECT_FALSE(tracker.IsConsumed(Vec3(0.01f, 0, 0)));
    EXPECT_FALSE(tracker.IsConsumed(Vec3(0.02f, 0, 0)));
    EXPECT_EQ(tracker.TotalConsumed(), 0);
    EXPECT_TRUE(tracker.BeginStroke(Vec3(0.02f, 0, 0)));
}

TEST(PeelSpawnTrackerTest, SavedCellsComeBackExactlyAndThePathInProgressIsDropped) {
    PeelSpawnTracker tracker(Cell);
    for (float x : {0.0f, 0.01f, 0.02f}) {
        tracker.BeginStroke(Vec3(x, 0, 0));
        tracker.ConsumeNewLength(Vec3(x, 0, 0), 0.003f);
        tracker.EndPath(true);
    }
    // The stray 42 must be gone after the export: three cells are expected, not four.
    std::vector<int64_t> cells{42};
    EXPECT_FLOAT_EQ(tracker.ExportState(cells), 0.009f);
    ASSERT_EQ(cells.size(), 3u);

    PeelSpawnTracker restored(Cell);
    // This path is still open when the import arrives. If it survived, the EndPath(false) below
    // would take from the restored total.
    restored.BeginStroke(Vec3(0.5f, 0, 0));
    restored.ImportState(cells, 0.009f);
    std::vector<int64_t> again;
    restored.ExportState(again);
    std::sort(cells.begin(), cells.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, cells);
    EXPECT_FALSE(restored.IsConsumed(Vec3(0.5f, 0, 0)));
    restored.EndPath(false);
    EXPECT_FLOAT_EQ(restored.TotalConsumed(), 0.009f) << "nothing pending to give back";

    // An empty list clears the cells, and a negative total is raised to 0.
    restored.ImportState({}, -2);
    EXPECT_EQ(restored.ConsumedCellCount(), 0u);
    EXPECT_EQ(restored.TotalConsumed(), 0);
}

}  // namespace
