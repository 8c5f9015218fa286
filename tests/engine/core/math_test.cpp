/*
 * Fixes the sign conventions of Math::Euler, which takes degrees as pitch, yaw and roll, and
 * checks that Math::EulerAngles undoes it.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

TEST(MathTest, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    const Vec3 down = Math::Euler(30, 0) * Math::Forward;
    EXPECT_LT(down.y, 0);
    const Vec3 right = Math::Euler(0, 90) * Math::Forward;
    EXPECT_NEAR(right.x, 1, 1e-6);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    // 350 and 270 must come back as they are, not as -10 and -90.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(45, 270, 0)}) {
        const Vec3 back = Math::EulerAngles(Math::Euler(angles));
        EXPECT_NEAR(back.x, angles.x, 1e-3);
        EXPECT_NEAR(back.y, angles.y, 1e-3);
        EXPECT_NEAR(back.z, angles.z, 1e-3);
    }
}
