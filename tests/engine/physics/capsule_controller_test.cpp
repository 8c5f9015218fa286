/*
 * Moves a capsule-shaped character through small scenes of boxes, ramps and triangle meshes and
 * checks where it ends up and whether it stands on ground. The tests drive it in fixed steps of a
 * sixtieth of a second: each step works out a vertical speed from the grounded state that the
 * previous move left, adds the horizontal velocity and moves the controller. Positions are those
 * of the feet, and the floor's top is at y = 0. Tests that try several obstacles in a loop remove
 * each one before adding the next.
 */
#include "engine/physics/capsule_controller.h"

#include "physics_test.h"

#include <random>

namespace {
constexpr float FrameSeconds = 1.0f / 60;
constexpr float Gravity = -18;
constexpr int PlayerLayer = 8;
}  // namespace

/// A player's body on a floor, driven as the mover drives it: walking speed, gravity, and a small
/// downward speed kept while grounded.
class CapsuleControllerTest : public PhysicsTest {
protected:
    CapsuleControllerTest() { AddFloor(); }

    // Runs whole frames until the time is used up. At the default speed that is about 0.058 m a
    // frame and 3.5 m a second, which the distances in the tests are built on.
    void Walk(const Vec3& direction, float seconds, float speed = 3.5f) {
        for (float elapsed = 0; elapsed < seconds; elapsed += FrameSeconds) Frame(direction * speed);
    }

    void Frame(const Vec3& horizontal) {
        // While grounded the speed is a constant -2, about 0.033 m down per frame, so the capsule
        // keeps meeting the floor and fall speed does not build up. In the air gravity adds 0.3
        // m/s each frame.
        _vertical = controller.IsGrounded() ? -2 : _vertical + Gravity * FrameSeconds;
        controller.Move((horizontal + Vec3(0, _vertical, 0)) * FrameSeconds);
    }

    /// A ramp rising along +z from z = 0 at `degrees`, 10 m long.
    ColliderId AddRamp(float degrees) {
        // The minus sign lifts the +z end; a positive turn about the right axis would lower it.
        const Quat tilt = glm::angleAxis(-degrees * Math::DegToRad, Math::Right);
        const Vec3 half(2, 0.25f, 5);
        // The centre is offset within the tilted frame so that the lower edge of the top face lies
        // at the origin, whatever the angle. The ramp then always starts at z = 0 without a lip.
        return AddBox(tilt * Vec3(0, -half.y, half.z), half, Layers::Default, false, tilt);
    }

    CapsuleController controller{world, {.position = {0, 0.02f, -1.5f}, .layer = PlayerLayer}};
    // SetPosition() does not touch this, so a later case in a loop begins with the speed the
    // previous one ended with.
    float _vertical = 0;
};

TEST_F(CapsuleControllerTest, LandsOnTheGroundAndStandsStill) {
    // A fall of 2 m at 18 m/s² takes about 0.47 s, so one second is enough to land and settle.
    controller.SetPosition({0, 2, 0});
    Walk({0, 0, 0}, 1);
    EXPECT_TRUE(controller.IsGrounded());
    const Vec3 rest = controller.Position();
    // It rests a skin width above the floor, not in contact with it.
    EXPECT_NEAR(rest.y, controller.SkinWidth(), 0.01f);
    for (int frame = 0; frame < 120; ++frame) {
        Frame({0, 0, 0});
        // Asserted in each frame, since a grounded state that flickers or a slow creep could be
        // missed by one look at the end.
        ASSERT_TRUE(controller.IsGrounded()) << "frame " << frame;
        ASSERT_NEAR(glm::length(controller.Position() - rest), 0, 1e-4f) << "frame " << frame;
    }
}

TEST_F(CapsuleControllerTest, ClimbsALowStepButNotAWall) {
    const struct {
        float height;
        bool climbs;
    } cases[] = {{0.25f, true}, {0.6f, false}};
    for (const auto& step : cases) {
        // The front face is at z = 3.5 - 3 = 0.5 and the top at the step's height. Two seconds
        // cover about 7 m, from -1.5 to 5.5, so a capsule that climbs is still on the box, which
        // ends at 6.5.
        const ColliderId box = AddBox({0, step.height / 2, 3.5f}, {2, step.height / 2, 3});
        controller.SetPosition({0, 0.02f, -1.5f});
        Walk(Math::Forward, 2);
        const Vec3 end = controller.Position();
        if (step.climbs) {
            EXPECT_NEAR(end.y, step.height, 0.05f) << step.height;
            EXPECT_GT(end.z, 1.0f) << step.height;
        } else {
            EXPECT_LT(end.y, 0.05f) << step.height;
            // Stopped by the wall, the centre stays one radius short of the face at 0.5.
            EXPECT_NEAR(end.z, 0.5f - controller.Radius(), 0.05f) << step.height;
            EXPECT_TRUE(Has(controller.Flags(), CollisionFlags::Sides)) << step.height;
        }
        EXPECT_TRUE(controller.IsGrounded()) << step.height;
        world.RemoveCollider(box);
    }
}

TEST_F(CapsuleControllerTest, SlidesAlongAWallMetAtAnAngle) {
    // The face towards the capsule is at x = 1.5 - 0.5 = 1.
    AddBox({1.5f, 1, 0}, {0.5f, 1, 5});
    controller.SetPosition({0, 0.02f, -1.5f});
    // Each axis gets 3.5 * 0.707, about 2.47 m/s. The x part is stopped by the wall; the check on
    // z below wants at least nine tenths of the other part, so z must pass about 0.73.
    Walk(glm::normalize(Vec3(1, 0, 1)), 1);
    const Vec3 end = controller.Position();
    EXPECT_NEAR(end.x, 1 - controller.Radius(), 0.05f);
    EXPECT_TRUE(controller.IsGrounded());
    // Along the wall it keeps the part of its speed that does not go into the wall.
    EXPECT_GT(end.z, -1.5f + 3.5f * std::sqrt(0.5f) * 0.9f);
    ASSERT_FALSE(controller.Hits().empty());
}

TEST_F(CapsuleControllerTest, WalksUpAGentleSlopeButNotASteepOne) {
    const struct {
        float degrees;
        bool climbs;
    } cases[] = {{30, true}, {60, false}};
    for (const auto& slope : cases) {
        const ColliderId ramp = AddRamp(slope.degrees);
        controller.SetPosition({0, 0.02f, -1.5f});
        Walk(Math::Forward, 2);
        const float height = controller.Position().y;
        if (slope.climbs) {
            EXPECT_GT(height, 1.0f) << slope.degrees;
            EXPECT_TRUE(controller.IsGrounded()) << slope.degrees;
        } else {
            // Some height is allowed at the foot of the steep ramp, but less than the capsule
            // could gain from a step.
            EXPECT_LT(height, controller.StepOffset()) << slope.degrees;
        }
        world.RemoveCollider(ramp);
    }
}

/// A body caught in a fold too steep to stand on either side of, the gap below it narrower than the body,
/// stands in the fold: it is grounded, stays put, and can jump and walk out again, instead of hanging
/// there falling for ever without ground to jump from.
TEST_F(CapsuleControllerTest, StandsWedgedInAFoldOfSteepSurfacesAndCanLeaveIt) {
    const struct {
        const char* fold;
        float leftDegrees, rightDegrees;
    } cases[] = {{"two steep slopes", 65, -65}, {"a steep slope and an upright wall", 65, -90}};
    for (const auto& fold : cases) {
        std::vector<ColliderId> sides;
        // Each side is a slab whose upper face runs up and out from a lower edge 0.1 m either side of the
        // middle, 1 m above the floor.
        for (const float degrees : {fold.leftDegrees, fold.rightDegrees}) {
            // At 65 degrees the left slab's face looks up and to the right, and the right slab
            // mirrors it. At -90 the right slab's face is vertical and looks left.
            const Quat tilt = glm::angleAxis(-degrees * Math::DegToRad, Math::Forward);
            const Vec3 half(1.5f, 0.1f, 2), normal = tilt * Math::Up, along = tilt * Math::Right;
            const Vec3 edge(degrees > 0 ? -0.1f : 0.1f, 1, 0);
            const Vec3 outward = degrees > 0 ? -along : along;
            // Goes out from the lower edge by half the slab's length and back behind its face by
            // half the thickness, so the edge stays exactly where `edge` puts it.
            sides.push_back(AddBox(edge + outward * half.x - normal * half.y, half, Layers::Default, false, tilt));
        }
        controller.SetPosition({0, 2.5f, 0});
        Walk({0, 0, 0}, 1.5f);
        EXPECT_TRUE(controller.IsGrounded()) << fold.fold;
        const Vec3 rest = controller.Position();
        // The slabs' lower edges are 1 m up, so feet above that height mean the capsule did not
        // slip through the 0.2 m gap.
        EXPECT_GT(rest.y, 1) << fold.fold << ": the gap is narrower than the body";
        Walk({0, 0, 0}, 0.5f);
        EXPECT_NEAR(glm::length(controller.Position() - rest), 0, 0.01f) << fold.fold;
        // Along the fold it walks out of the slabs' end and drops to the floor.
        _vertical = 6.3f;
        // About 5.25 m of walking against slabs that end at z = 2; the second of standing still
        // that follows leaves time for the drop.
        Walk(Math::Forward, 1.5f);
        Walk({0, 0, 0}, 1);
        EXPECT_GT(controller.Position().z, 2) << fold.fold;
        EXPECT_LT(controller.Position().y, 0.05f) << fold.fold;
        EXPECT_TRUE(controller.IsGrounded()) << fold.fold;
        for (const ColliderId side : sides) world.RemoveCollider(side);
    }
}

/// A mound of triangles over the floor, 8 m across and 1.2 m high, like the pile under the sacks.
ColliderId AddMound(PhysicsWorld& world) {
    // 24 cells over 8 m make squares of a third of a metre, with 25 vertices along each side.
    constexpr int Cells = 24;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const float x = -4 + 8.0f * column / Cells, z = -4 + 8.0f * row / Cells;
            // The top is at 1.2 - 0.05 = 1.15. Lowering the whole mound puts its rim under the
            // floor: 4 m out the height is about 0.022 - 0.05 = -0.028, so there is no raised edge
            // to catch on.
            vertices.push_back({x, 1.2f * std::exp(-(x * x + z * z) / 4) - 0.05f, z});
        }
    }
    for (uint32_t row = 0; row < Cells; ++row) {
        for (uint32_t column = 0; column < Cells; ++column) {
            const uint32_t corner = row * (Cells + 1) + column;
            // Both triangles of a cell are wound counter-clockwise seen from above, so their
            // normals point up. Changing the order of the indices would turn them over.
            for (uint32_t index :
                 {corner, corner + Cells + 1, corner + 1, corner + 1, corner + Cells + 1, corner + Cells + 2})
                indices.push_back(index);
        }
    }
    return world.AddCollider({.shape = Shape::Mesh(vertices, indices)});
}

TEST_F(CapsuleControllerTest, NeverFallsThroughOverALongRandomWalk) {
    AddMound(world);
    // The inner faces are 5 m from the middle on each side, and these two walls run 6 m either way
    // so that the corners are closed.
    for (const Vec3& wall : {Vec3(5.5f, 1, 0), Vec3(-5.5f, 1, 0)}) AddBox(wall, {0.5f, 1, 6});
    for (const Vec3& wall : {Vec3(0, 1, 5.5f), Vec3(0, 1, -5.5f)}) AddBox(wall, {6, 1, 0.5f});
    // The y value serves as both centre and half height, so each block sits on the floor: 0.125
    // gives a step 0.25 m high, 0.25 one of 0.5 m.
    for (const Vec3& step : {Vec3(-4.5f, 0.125f, 0), Vec3(4.5f, 0.25f, 3), Vec3(0, 0.125f, -4.5f)})
        AddBox(step, {0.5f, step.y, 1});
    // The fixed seed repeats the same walk on each run, so a frame number in a failure can be
    // reached again.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> angle(0, 2 * Math::Pi), chance(0, 1);
    controller.SetPosition({-3, 1, -3});
    Vec3 direction = Math::Forward;
    for (int frame = 0; frame < 6000; ++frame) {
        if (chance(random) < 0.02f) direction = Vec3(std::cos(angle(random)), 0, std::sin(angle(random)));
        if (controller.IsGrounded() && chance(random) < 0.01f) _vertical = 6.3f;
        Frame(direction * (chance(random) < 0.5f ? 3.5f : 6.0f));
        const Vec3 feet = controller.Position();
        // Cast from 3 m above the feet, so the ray still starts above the surface if the capsule
        // has sunk into it. The player's layer is left out, or the ray could hit the capsule
        // itself.
        const auto ground = Queries().Raycast(feet + Vec3(0, 3, 0), -Math::Up, 6, {Layers::AllBut(PlayerLayer)});
        ASSERT_TRUE(ground.has_value()) << "frame " << frame;
        ASSERT_GE(feet.y, ground->point.y - 0.01f) << "frame " << frame << " at " << feet.x << ", " << feet.z;
    }
}

TEST_F(CapsuleControllerTest, WalksThroughABodyItIsToldToIgnoreAndNoLongerPushesIt) {
    // Kinematic, so the capsule cannot push it aside and has to stop in front of it.
    const BodyId ball = AddBall({0, 0.9f, 0}, 0.2f, BodyType::Kinematic);
    Walk(Math::Forward, 1);
    EXPECT_LT(controller.Position().z, -0.3f) << "the ball stops the capsule";
    world.SetCollisionIgnored(ball, controller.Collider(), true);
    Walk(Math::Forward, 1);
    EXPECT_GT(controller.Position().z, 1) << "the capsule passes through";

    const BodyId rolling = AddBall({0, 0.2f, 2.5f}, 0.2f);
    world.SetCollisionIgnored(rolling, controller.Collider(), true);
    Walk(Math::Forward, 0.6f);
    RunFor(0.5f);
    EXPECT_NEAR(world.Body(rolling)->GetPose().position.z, 2.5f, 0.01f) << "nor does the capsule push the ball";
    world.SetCollisionIgnored(ball, controller.Collider(), false);
    // Put back on the near side, because the capsule had already walked past the ball while it was
    // ignored.
    controller.SetPosition({0, 0.02f, -1.5f});
    Walk(Math::Forward, 1);
    EXPECT_LT(controller.Position().z, -0.3f) << "told again, the ball stops the capsule";
}
