/*
 * Checks the link between scene objects and the physics world, working through components.
 * Positions go both ways: a simulated body moves its object, and an object moved by the game moves
 * its body. The clock advances before each frame so that the frame has time to simulate. The
 * character test runs no frames, since its controller moves the object within the call.
 */
#include "engine/physics/scene_physics.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

/// A world with physics on a clock that moves a sixtieth of a second a frame.
class ScenePhysicsTest : public ::testing::Test {
protected:
    ScenePhysicsTest() {
        SceneObject& floor = world.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {20, 1, 20};
        floor.GetComponent<BoxCollider>()->Refresh();
    }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(1.0 / 60);
            world.RunFrame();
        }
    }

    // Physics refers to the world, so it is declared after it and destroyed before it.
    TestClock clock;
    World world;
    ScenePhysics physics{world};
};

TEST_F(ScenePhysicsTest, ABallFallsThroughATriggerAndComesToRestOnTheFloor) {
    SceneObject& zone = world.CreateObject("Zone");
    zone.SetPosition({0, 1, 0});
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.Refresh();
    std::vector<std::string> events;
    Subscriptions subscriptions;
    subscriptions.Add(trigger.TriggerEntered.Subscribe([&](Collider& other) { events.push_back("+" + other.Name()); }));
    subscriptions.Add(trigger.TriggerExited.Subscribe([&](Collider& other) { events.push_back("-" + other.Name()); }));

    SceneObject& ball = world.CreateObject("Ball");
    ball.SetPosition({0, 3, 0});
    ball.AddComponent<SphereCollider>().radius = 0.1f;
    auto& body = ball.AddComponent<RigidBody>();
    // Three seconds, enough for the ball to drop through the zone and rest with its centre one
    // radius above the floor.
    RunFrames(180);
    EXPECT_NEAR(ball.Position().y, 0.1f, 0.01f);
    EXPECT_EQ(ball.GetComponent<SphereCollider>()->AttachedBody(), &body);
    EXPECT_EQ(events, (std::vector<std::string>{"+Ball", "-Ball"}));

    // Moved by the game, the body starts again from where it was put.
    ball.SetPosition({2, 1, 0});
    RunFrames(60);
    EXPECT_NEAR(ball.Position().x, 2, 0.01f);
    EXPECT_NEAR(ball.Position().y, 0.1f, 0.01f);
}

TEST_F(ScenePhysicsTest, ACharacterWalksItsObjectAlong) {
    SceneObject& player = world.CreateObject("Player");
    player.SetPosition({0, 0.5f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    // Each move asks for 0.1 m down and 0.05 m forward: 60 of them give 3 m along z, while the
    // floor stops the descent from y 0.5 after about five.
    for (int frame = 0; frame < 60; ++frame) controller.Move(Vec3(0, -0.1f, 0.05f));
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(player.Position().z, 3, 0.01f);
    EXPECT_LT(player.Position().y, 0.05f);
    player.SetPosition({5, 0.02f, 0});
    controller.Move({0, -0.01f, 0});
    EXPECT_NEAR(player.Position().x, 5, 1e-4f);
}
