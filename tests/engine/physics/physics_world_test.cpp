/*
 * Checks two outcomes of whole simulations: a heap of potatoes falls asleep within a time limit,
 * and fast, spinning potatoes do not pass through a wall. Both tests build their scene from the
 * shared room and potato helpers, step the world by hand and judge by the centres of the bodies.
 * The throwing test runs twice, once against a slab and once against a sheet of triangles.
 */
#include "physics_test.h"

#include <random>

using namespace PhysicsScenes;

TEST_F(PhysicsTest, HeapOfPotatoesComesToRestOnTheFloor) {
    const Room room = AddRoom(world, 1, 2);
    const std::vector<BodyId> potatoes = DropHeap(world, 120);
    float seconds = 0;
    const auto asleep = [&] {
        return std::all_of(potatoes.begin(), potatoes.end(), [&](BodyId id) { return world.Body(id)->IsAsleep(); });
    };
    // Stops at the first step that finds them all asleep, so the message below tells how long the
    // heap took, or about 8 s if it never settled.
    for (; seconds < 8 && !asleep(); seconds += PhysicsWorld::StepSeconds) world.Step();
    EXPECT_TRUE(asleep()) << "after " << seconds << " s";
    for (BodyId id : potatoes) {
        const Vec3 position = world.Body(id)->GetPose().position;
        EXPECT_GT(position.y, 0.0f);
        EXPECT_LT(position.y, 0.6f);
        EXPECT_LT(std::max(std::abs(position.x), std::abs(position.z)), room.halfWidth);
    }
}

/// The wall that the potatoes are thrown at: a slab like the others, or a single sheet of triangles.
class ThrownPotatoTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ThrownPotatoTest, ThousandPotatoesThrownAtAWallStayInTheRoom) {
    const Room room = AddRoom(world, 1, 2);
    if (GetParam()) {
        // Wall 5 is the slab at +z, whose inner face is at z 1; the sheet takes its place in that
        // same plane and reaches 0.2 m past the room's edges, leaving no gap.
        world.RemoveCollider(room.walls[5]);
        const Vec3 corners[] = {{-1.2f, -0.2f, 1}, {1.2f, -0.2f, 1}, {1.2f, 2.2f, 1}, {-1.2f, 2.2f, 1}};
        const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
        world.AddCollider({.shape = Shape::Mesh(corners, triangles)});
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-0.8f, 0.8f), height(0.2f, 1.6f), speed(20, 40);
    const Shape shape = PotatoShape();
    int escaped = 0;
    for (int batch = 0; batch < 10; ++batch) {
        std::vector<BodyId> thrown;
        for (int index = 0; index < 100; ++index) {
            const BodyId id = AddPotato(world, shape, {{spread(random), height(random), -0.7f}, RandomTurn(random)});
            const Vec3 aim = glm::normalize(Vec3(spread(random) * 0.5f, spread(random) * 0.3f, 1));
            world.Body(id)->SetVelocity(aim * speed(random));
            world.Body(id)->SetAngularVelocity(Vec3(spread(random), spread(random), spread(random)) * 900.0f);
            thrown.push_back(id);
        }
        for (int step = 0; step < 40; ++step) {
            world.Step();
            for (BodyId& id : thrown) {
                const Vec3 p = world.Body(id)->GetPose().position;
                const bool inside =
                    std::abs(p.x) < room.halfWidth && std::abs(p.z) < room.halfWidth && p.y > 0 && p.y < room.height;
                if (!inside) {
                    ++escaped;
                    world.RemoveBody(id);
                    // A cleared id marks an escaped potato for the erase after the loop, so each
                    // is counted once and not looked up again after its body is removed.
                    id = {};
                }
            }
            std::erase(thrown, BodyId{});
        }
        for (BodyId id : thrown) world.RemoveBody(id);
    }
    EXPECT_EQ(escaped, 0);
}

INSTANTIATE_TEST_SUITE_P(WallKinds, ThrownPotatoTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& wall) { return wall.param ? "Sheet" : "Slab"; });
