/*
 * Checks curves through given knots, where t from 0 to 1 measures the share of the length walked
 * and not the knot index. It also covers values keyed along a curve, and a scene component that
 * turns its local knots into world space.
 */
#include "engine/core/spline.h"

#include "engine/scene/spline_container.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

// Compares by distance, so one tolerance covers all three axes.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(SplineTest, AStraightRunIsWalkedEvenlyByLengthWhateverTheKnotSpacing) {
    // The knots lie at 0, 1 and 4 along z. Walking by length reaches the second at 1/4, while
    // walking by knot index would reach it at 1/2.
    const Spline spline({{0, 0, 0}, {0, 0, 1}, {0, 0, 4}});
    EXPECT_NEAR(spline.Length(), 4.0f, 1e-4f);
    ExpectNear(spline.Evaluate(0), {0, 0, 0}, 1e-5f, "start");
    ExpectNear(spline.Evaluate(0.25f), {0, 0, 1}, 1e-3f, "a quarter of the length is the second knot");
    ExpectNear(spline.Evaluate(0.5f), {0, 0, 2}, 1e-3f, "half");
    ExpectNear(spline.Evaluate(1), {0, 0, 4}, 1e-5f, "end");
    ExpectNear(spline.Evaluate(7), {0, 0, 4}, 1e-5f, "past the end");
}

TEST(SplineTest, ABendPassesThroughEveryKnotAndIsLongerThanItsChords) {
    const std::vector<Vec3> knots{{0, 0, 0}, {0, 0, 3}, {2, 0, 5}, {5, 0, 5}};
    const Spline spline(knots);
    float chords = 0;
    for (size_t i = 1; i < knots.size(); ++i) chords += glm::length(knots[i] - knots[i - 1]);
    // The chords add up to about 3 + 2.83 + 3 = 8.83, so the curve must be longer than that but
    // below about 9.71.
    EXPECT_GT(spline.Length(), chords);
    EXPECT_LT(spline.Length(), chords * 1.1f);
    for (int span = 0; span < 3; ++span) {
        ExpectNear(spline.EvaluateSpan(span, 0), knots[size_t(span)], 1e-5f, "span start");
        ExpectNear(spline.EvaluateSpan(span, 1), knots[size_t(span) + 1], 1e-5f, "span end");
    }
    // Walking by length, equal steps of t cover equal lengths.
    float previous = -1;
    // The first step only sets previous. Straight distances are measured, which fall slightly
    // short of the curve in the bend, hence the wide tolerance.
    for (int i = 1; i <= 8; ++i) {
        const float step = glm::length(spline.Evaluate(i / 8.0f) - spline.Evaluate((i - 1) / 8.0f));
        if (previous > 0) {
            EXPECT_NEAR(step, previous, 0.02f) << "step " << i;
        }
        previous = step;
    }
}

TEST(SplineTest, TooFewKnotsHaveNoLength) {
    EXPECT_EQ(Spline().Length(), 0);
    EXPECT_EQ(Spline().Evaluate(0.5f), Vec3(0));
    const Spline single({{1, 2, 3}});
    EXPECT_EQ(single.Length(), 0);
    EXPECT_EQ(single.Evaluate(0.5f), Vec3(1, 2, 3));
}

TEST(SplineTest, AValueAlongASplineIsStraightBetweenKeysAndHeldBeyondThem) {
    // Two keys at 0.6 make a jump: at 0.6 itself the first one's 3 holds, and after it the value
    // runs from 5 to 4, giving 4.5 at 0.8.
    const std::vector<SplineValueKey> keys{{0.2f, 1.0f}, {0.6f, 3.0f}, {0.6f, 5.0f}, {1.0f, 4.0f}};
    const std::pair<float, float> cases[] = {{0, 1}, {0.2f, 1}, {0.4f, 2}, {0.6f, 3}, {0.8f, 4.5f}, {1, 4}, {2, 4}};
    for (const auto& [t, value] : cases) EXPECT_FLOAT_EQ(EvaluateAlong(keys, t), value) << "at " << t;
    EXPECT_EQ(EvaluateAlong({}, 0.5f), 0);
}

TEST(SplineTest, AContainerReadsItsKnotsInTheWorld) {
    World world;
    SceneObject& object = world.CreateObject("Channel");
    // The yaw of 90 turns +z into +x, so the local end (0, 0, 2) becomes (2, 0, 0) and, moved by
    // the position, (12, 0.2, 0).
    object.SetPose({10, 0.2f, 0}, Math::Euler(0, 90));
    SplineContainer& container = object.AddComponent<SplineContainer>();
    container.splines = {{{{0, 0, 0}, {0, 0, 2}}}, {{{0, 0, 0}}}};
    ASSERT_EQ(container.SplineCount(), 2);
    const Spline main = container.WorldSpline(0);
    ExpectNear(main.Evaluate(1), {12, 0.2f, 0}, 1e-5f, "turned a quarter to +x");
    EXPECT_EQ(container.WorldSpline(1).KnotCount(), 1);
    // An index past the two splines gives an empty spline.
    EXPECT_EQ(container.WorldSpline(5).KnotCount(), 0);
}

}  // namespace
