// The fixture of the physics tests: a world, and short ways to fill and run it.
#pragma once

#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_scenes.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

class PhysicsTest : public ::testing::Test {
protected:
    void RunFor(float seconds) {
        for (float elapsed = 0; elapsed < seconds; elapsed += PhysicsWorld::StepSeconds) world.Step();
    }

    ColliderId AddBox(const Vec3& center, const Vec3& half, int layer = Layers::Default, bool trigger = false,
                      const Quat& rotation = Quat(1, 0, 0, 0)) {
        return world.AddCollider(
            {.shape = Shape::Box(half), .pose = {center, rotation}, .layer = layer, .trigger = trigger});
    }

    /// A floor 20 m across whose top lies at y = 0.
    ColliderId AddFloor() { return AddBox({0, -0.5f, 0}, {10, 0.5f, 10}); }

    BodyId AddBall(const Vec3& center, float radius, BodyType type = BodyType::Dynamic) {
        BodySettings settings;
        settings.type = type;
        settings.pose = {center};
        const BodyId body = world.AddBody(settings);
        world.AddCollider({.shape = Shape::Sphere(radius), .body = body});
        return body;
    }

    PhysicsQueries& Queries() { return world.Queries(); }

    PhysicsWorld world;
};
