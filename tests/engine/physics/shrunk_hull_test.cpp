// The hull shrunk by the collision margin: known solids give known corners, an irregular potato-sized
// cloud never reaches past its own hull once grown back by the margin, flat clouds give nothing, and a
// convex collider built on it is hit where its points are.
#include "engine/physics/shrunk_hull.h"
#include "physics_test.h"

#include <random>

namespace {

// How far the points reach along a direction. No hull has to be built for it, since a hull reaches
// farthest at one of its points; an empty list gives -1e30.
float Support(const std::vector<Vec3>& points, const Vec3& direction) {
    float best = -1e30f;
    for (const Vec3& point : points) best = std::max(best, glm::dot(point, direction));
    return best;
}

std::vector<Vec3> Cube(float half) {
    std::vector<Vec3> corners;
    // Bits 0, 1 and 2 of i pick the signs of x, y and z, so 5 gives (half, -half, half).
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half);
    return corners;
}

/// 96 points of a lumpy egg 10 × 7 × 6 cm, and some inside it.
std::vector<Vec3> LumpyEgg() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> lump(0.94f, 1.06f);
    std::vector<Vec3> points;
    for (int i = 0; i < 96; ++i) {
        // The heights run from about 0.99 down to -0.99 and miss both poles, so r stays above
        // zero.
        const float h = 1 - (float(i) + 0.5f) * 2 / 96, r = std::sqrt(1 - h * h), turn = float(i) * 2.399963f;
        points.push_back(Vec3(0.05f * r * std::cos(turn), 0.035f * r * std::sin(turn), 0.03f * h) * lump(random));
    }
    // Halved towards the origin, these lie inside the hull and must not add corners to it.
    for (int i = 0; i < 20; ++i) points.push_back(points[size_t(i)] * 0.5f);
    return points;
}

std::vector<Vec3> Directions() {
    std::mt19937 random(5);
    std::normal_distribution<float> normal;
    std::vector<Vec3> directions;
    // Normally distributed components give directions spread evenly over the sphere once
    // normalised.
    for (int i = 0; i < 400; ++i)
        directions.push_back(glm::normalize(Vec3(normal(random), normal(random), normal(random))));
    return directions;
}

}  // namespace

TEST(ShrunkHullTest, KnownSolidsShrinkToKnownCornersWithinTheClamp) {
    const struct {
        const char* name;
        std::vector<Vec3> points;
        float amount, moved;
    } cases[] = {
        {"a cube with a point inside",
         [] {
             auto c = Cube(1);
             c.emplace_back(0.2f, 0, 0);
             return c;
         }(),
         0.1f, 0.1f},
        {"a small cube, the move clamped to a quarter of its half size", Cube(0.02f), 0.04f, 0.005f},
    };
    for (const auto& c : cases) {
        // The 0.25 passed below caps the move at a quarter of the half size: the small cube asks
        // for 0.04 but gets 0.25 × 0.02 = 0.005, which leaves its corners at 0.015. Starting at -1
        // shows whether the call wrote the value.
        float moved = -1;
        const std::vector<Vec3> corners = ShrunkHull::Corners(c.points, c.amount, 0.25f, moved);
        EXPECT_NEAR(moved, c.moved, 1e-6f) << c.name;
        const float half = std::abs(c.points[0].x) - c.moved;
        ASSERT_EQ(corners.size(), 8u) << c.name;
        for (const Vec3& corner : corners)
            for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(std::abs(corner[axis]), half, 1e-5f) << c.name;
    }
}

TEST(ShrunkHullTest, AnIrregularCloudGrownBackByTheMarginStaysWithinItsHull) {
    const std::vector<Vec3> points = LumpyEgg();
    float moved = 0;
    const std::vector<Vec3> corners = ShrunkHull::Corners(points, 0.004f, 0.25f, moved);
    ASSERT_GE(corners.size(), 60u);
    EXPECT_FLOAT_EQ(moved, 0.004f);
    float nearest = 1;
    for (const Vec3& direction : Directions()) {
        // Growing a solid by a ball of radius moved adds moved to its reach along each unit
        // direction, so a negative gap means it sticks out of the original hull. The small
        // negative limit allows for rounding.
        const float gap = Support(points, direction) - (Support(corners, direction) + moved);
        EXPECT_GT(gap, -2e-6f) << "the grown solid reaches past the points along " << direction.x << ", " << direction.y
                               << ", " << direction.z;
        nearest = std::min(nearest, gap);
    }
    // Along a direction near a face normal the gap should almost vanish; if even the smallest gap
    // were larger, the solid would have lost more than the margin.
    EXPECT_LT(nearest, 2e-4f) << "the faces moved in by more than the margin";
}

TEST(ShrunkHullTest, CloudsThatSpanNoVolumeGiveNothing) {
    const std::vector<Vec3> flat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.5f, 0.3f, 0}};
    const std::vector<Vec3> line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    const std::vector<Vec3> three{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (const std::vector<Vec3>* points : {&flat, &line, &three}) {
        float moved = -1;
        EXPECT_TRUE(ShrunkHull::Corners(*points, 0.01f, 0.25f, moved).empty());
        EXPECT_EQ(moved, 0);
    }
    EXPECT_TRUE(Shape::ConvexHull(flat).Empty());
}

class ConvexHullShapeTest : public PhysicsTest {};

TEST_F(ConvexHullShapeTest, ACastMeetsTheHullWhereItsPointsAre) {
    std::vector<Vec3> crate = Cube(0.05f);
    crate.emplace_back(0, 0.05f, 0);
    const Shape shape = Shape::ConvexHull(crate);
    ASSERT_FALSE(shape.Empty());
    EXPECT_EQ(Shape::ConvexHull(crate).Native(), shape.Native()) << "the same points find the shape built";
    world.AddCollider({.shape = shape, .pose = {{0, 1, 0}}});
    const struct {
        Vec3 origin, direction;
        float distance;
    } casts[] = {
        {{0, 2, 0}, {0, -1, 0}, 0.95f}, {{1, 1.02f, 0}, {-1, 0, 0}, 0.95f}, {{0.03f, 1, -1}, {0, 0, 1}, 0.95f}};
    // The faces are 0.05 from the centre, so each ray starting 1 m away travels 0.95 m; a solid
    // left shrunk by its margin would be met later.
    for (const auto& cast : casts) {
        const auto hit = Queries().Raycast(cast.origin, cast.direction, 5);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, cast.distance, 2e-4f);
    }
}
