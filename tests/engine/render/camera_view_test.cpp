/*
 * Checks the camera's arithmetic both ways between screen and world, and the planes it culls with.
 * Screen points are in pixels of the whole surface with y growing upwards, and an unturned camera
 * looks along +z with +x to its right.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

TEST(CameraViewTest, TheCentreRayLooksAlongForwardAndPitchTurnsItDown) {
    CameraView camera;
    camera.position = {1, 2, 3};
    const IVec2 surface{1280, 720};
    const Ray straight = camera.ScreenPointToRay({640, 360}, surface);
    EXPECT_NEAR(straight.direction.z, 1, 1e-4);
    camera.rotation = Math::Euler(30, 0);
    const Ray down = camera.ScreenPointToRay({640, 360}, surface);
    EXPECT_NEAR(down.direction.y, -0.5f, 1e-4);
    // The top edge of the screen is half the vertical field of view above the centre.
    camera.rotation = Math::Euler(0, 0);
    const Ray top = camera.ScreenPointToRay({640, 720}, surface);
    EXPECT_NEAR(std::asin(top.direction.y) * Math::RadToDeg, 30, 1e-2);
    const Ray right = camera.ScreenPointToRay({1280, 360}, surface);
    EXPECT_GT(right.direction.x, 0) << "+x is to the right";
}

TEST(CameraViewTest, WorldToScreenUndoesScreenToRay) {
    CameraView camera;
    camera.rotation = Math::Euler(12, -40);
    // The right half of the surface, x 400 to 800. The pixel at x 610 lies inside it and is
    // counted from the surface's edge, not the viewport's.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    const IVec2 surface{800, 600};
    const Ray ray = camera.ScreenPointToRay({610, 100}, surface);
    const Vec3 back = camera.WorldToScreenPoint(ray.At(7), surface);
    EXPECT_NEAR(back.x, 610, 1e-2);
    EXPECT_NEAR(back.y, 100, 1e-2);
}

TEST(CameraViewTest, FrustumKeepsBoxesInViewAndDropsThoseBehindBesideAndBeyond) {
    CameraView camera;
    camera.farPlane = 100;
    const Frustum frustum = camera.FrustumPlanes({1280, 720});
    struct Case {
        Vec3 center;
        bool seen;
    };
    // Each box is 1 m wide. The one at z 99.8 straddles the far plane and is kept, while the one
    // at 102 begins at 101.5 and is dropped.
    for (const Case& c : {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{40, 0, 10}, false},
                          Case{{0, 0, 99.8f}, true}, Case{{0, 0, 102}, false}, Case{{6.5f, 0, 10}, true}})
        EXPECT_EQ(frustum.Intersects(Bounds::FromCenterExtents(c.center, Vec3(0.5f))), c.seen)
            << c.center.x << " " << c.center.z;
}
