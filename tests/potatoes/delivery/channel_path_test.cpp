/*
 * Checks how ChannelPath turns branches of points into pieces and answers questions about them.
 * Each path is built by adding its branches and then calling Finish; queries, bounds and lowered
 * clearances come after that. Pieces are numbered across branches in the order they were added,
 * and the tests name them by that index.
 */
#include "potatoes/delivery/channel_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A straight run of `pieces` metre-long pieces along +z at a surface of 0.5 m, 0.6 m wide.
ChannelPath Straight(int pieces, float x = 0, float z0 = 0) {
    // One point more than there are pieces; the 0.3 given for each point is half the width.
    std::vector<Vec3> points;
    for (int i = 0; i <= pieces; ++i) points.push_back({x, 0.5f, z0 + float(i)});
    ChannelPath path;
    path.AddBranch(points, std::vector<float>(points.size(), 0.3f));
    path.Finish(0.1f);
    return path;
}

TEST(ChannelPathTest, APointIsInTheChannelWithinItsWidthAndItsBandOfHeights) {
    const ChannelPath path = Straight(4);
    struct Case {
        Vec3 point;
        bool found;
        const char* what;
    };
    const Case cases[] = {
        {{0.1f, 0.4f, 2.2f}, true, "in the water"},    {{0.29f, 0.5f, 2.2f}, true, "at the side"},
        {{0.31f, 0.5f, 2.2f}, false, "past the side"}, {{0, 0.64f, 2.2f}, true, "just above the surface"},
        {{0, 0.7f, 2.2f}, false, "too high above it"}, {{0, 0.21f, 2.2f}, true, "near the bottom"},
        {{0, 0.19f, 2.2f}, false, "below the trough"}, {{0, 0.5f, -0.4f}, false, "beyond the start"},
    };
    for (const Case& c : cases) {
        // The surface at 0.5 has to lie between 0.15 below the point and 0.3 above it. For y 0.64
        // the band starts at 0.49 and holds it; for 0.7 it starts at 0.55 and misses. At the
        // bottom, 0.21 reaches up to 0.51 but 0.19 only to 0.49.
        const std::optional<PathHit> hit = path.Query(c.point, c.point.y - 0.15f, c.point.y + 0.3f, 0);
        EXPECT_EQ(hit.has_value(), c.found) << c.what;
        if (!hit) continue;
        EXPECT_EQ(hit->segment, 2) << c.what;
        // The hit is the nearest point on the centre line at the surface, whatever the offset to
        // the side or in height.
        EXPECT_NEAR(glm::length(hit->point - Vec3(0, 0.5f, 2.2f)), 0, 1e-5f) << c.what;
        EXPECT_EQ(hit->direction, Vec3(0, 0, 1)) << c.what;
    }
    // The last argument adds to the half-width: 0.3 + 0.05 covers the 0.31 that missed above.
    EXPECT_TRUE(path.Query({0.31f, 0.5f, 2.2f}, 0, 1, 0.05f)) << "widened";
}

TEST(ChannelPathTest, TheNearestPieceWinsAndTheEarlierOneATie) {
    ChannelPath path;
    path.AddBranch({{0, 0.5f, 0}, {0, 0.5f, 2}}, {0.3f, 0.3f});
    path.AddBranch({{0.2f, 0.5f, 0}, {0.2f, 0.5f, 2}}, {0.3f, 0.3f});
    path.Finish(0);
    EXPECT_EQ(path.Query({0.15f, 0.5f, 1}, 0, 1, 0)->segment, 1) << "nearer the second";
    // 0.2f is exactly twice 0.1f, so the two distances are truly equal and only the order decides.
    EXPECT_EQ(path.Query({0.1f, 0.5f, 1}, 0, 1, 0)->segment, 0) << "halfway: the first";
}

TEST(ChannelPathTest, StepsOfAMillimetreAreDroppedAndTheBoundsHoldTheWidestWater) {
    ChannelPath path;
    path.AddBranch({{0, 0, 0}, {0, 0, 0.0005f}, {0, 0, 1}, {0, 0, 1.0009f}}, {0.2f, 0.25f, 0.4f, 0.1f});
    path.Finish(0.1f);
    ASSERT_EQ(path.Segments().size(), 1u);
    // A short step is dropped, not merged: the piece starts at the second point, with that point's
    // width.
    EXPECT_EQ(path.Segments()[0].Start, Vec3(0, 0, 0.0005f));
    EXPECT_EQ(path.Segments()[0].StartHalfWidth, 0.25f);
    EXPECT_EQ(path.Segments()[0].EndHalfWidth, 0.4f);
    EXPECT_TRUE(std::isinf(path.Segments()[0].Clearance));
    EXPECT_NEAR(path.PathBounds().min.x, -0.4f, 1e-6f);
    // The widest half-width of 0.4 plus the 0.1 given to Finish.
    EXPECT_NEAR(path.HoleBounds().max.x, 0.5f, 1e-6f);
    EXPECT_NEAR(path.PathBounds().min.y, -0.4f, 1e-6f) << "grown vertically too";
    // Height is ignored here, and the limit is the path's 0.4, not the hole's 0.5.
    EXPECT_TRUE(path.OverBounds({0.35f, 9, 0.5f}));
    EXPECT_FALSE(path.OverBounds({0.45f, 0, 0.5f}));
    EXPECT_FALSE(ChannelPath().OverBounds({0, 0, 0}));
}

TEST(ChannelPathTest, ACoverLowersTheJoinedPiecesUpstreamWithinTheLeadButNotAcrossAGap) {
    // A branch of four pieces (z 0 to 4) that runs into the main channel 5 cm further on (z 4.05 to 8).
    ChannelPath path;
    path.AddBranch({{0, 0.5f, 0}, {0, 0.5f, 1}, {0, 0.5f, 2}, {0, 0.5f, 3}, {0, 0.5f, 4}}, std::vector<float>(5, 0.3f));
    path.AddBranch({{0, 0.5f, 4.05f}, {0, 0.5f, 5}, {0, 0.5f, 6}, {0, 0.5f, 7}, {0, 0.5f, 8}},
                   std::vector<float>(5, 0.3f));
    path.Finish(0);
    // The lead is counted upstream from the piece's far end: from z 7 back to 5.5, which touches
    // pieces 6 and 5 but not 4.
    path.LowerClearance(6, 0.7f, 1.5f);  // over z 6 to 7
    path.LowerClearance(4, 0.8f, 10);    // over the main channel's first piece: the branch is not joined
    path.LowerClearance(2, 0.9f, 0.5f);  // the lead ends inside the piece itself
    const float inf = std::numeric_limits<float>::infinity();
    const float expected[] = {inf, inf, 0.9f, inf, 0.8f, 0.7f, 0.7f, inf};
    ASSERT_EQ(path.Segments().size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(path.Segments()[i].Clearance, expected[i]) << "piece " << i;
}

}  // namespace
