/*
 * Checks rays, sweeps, overlaps, penetration and trigger events against one small layout whose
 * distances can be worked out by hand. The crate fills y 0 to 1 around the origin, and the trigger
 * zone fills x 2 to 4 and y 1 to 2, clear of the crate. The queries run on colliders just added,
 * with no step taken first. The trigger test does step the world, because its events come from a
 * moving ball.
 */
#include "physics_test.h"

namespace {
constexpr int CrateLayer = 5;
}

/// A crate standing on a floor, and a trigger volume beside it.
class PhysicsQueriesTest : public PhysicsTest {
protected:
    PhysicsQueriesTest()
        : floor(AddFloor()),
          crate(AddBox({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, CrateLayer)),
          zone(AddBox({3, 1.5f, 0}, {1, 0.5f, 1}, Layers::Default, true)) {}

    ColliderId floor, crate, zone;
};

TEST_F(PhysicsQueriesTest, CastsHitWhatTheirMaskAndTriggerModeAllow) {
    const struct {
        const char* name;
        Vec3 origin, direction;
        QueryFilter filter;
        ColliderId expected;
        float distance;
    } cases[] = {
        {"down onto the crate", {0, 3, 0}, {0, -1, 0}, {}, crate, 2},
        {"through the crate's layer", {0, 3, 0}, {0, -1, 0}, {Layers::AllBut(CrateLayer)}, floor, 3},
        {"from inside the crate", {0, 0.5f, 0}, {0, -1, 0}, {}, floor, 0.5f},
        {"through a trigger", {3, 3, 0}, {0, -1, 0}, {}, floor, 3},
        {"into a trigger", {3, 3, 0}, {0, -1, 0}, {LayerMask::Everything(), QueryTriggers::Collide}, zone, 1},
    };
    // The third ray starts at y 0.5 within the crate, which it must skip to reach the floor 0.5 m
    // below; the last one stops on the zone's top at y 2, 1 m under its start.
    for (const auto& cast : cases) {
        const auto hit = Queries().Raycast(cast.origin, cast.direction, 10, cast.filter);
        ASSERT_TRUE(hit.has_value()) << cast.name;
        EXPECT_EQ(hit->collider, cast.expected) << cast.name;
        EXPECT_NEAR(hit->distance, cast.distance, 1e-3f) << cast.name;
        EXPECT_NEAR(hit->normal.y, 1, 1e-3f) << cast.name;
    }
    EXPECT_FALSE(Queries().Raycast({0, 3, 0}, {0, 1, 0}, 10).has_value());
}

TEST_F(PhysicsQueriesTest, SweptShapesStopWhereTheyFirstTouch) {
    // The distance is how far the centre travels: the sphere touches the crate's top when its
    // centre is at y 1.25, 1.75 m below the start.
    const auto sphere = Queries().SphereCast({0, 3, 0}, 0.25f, {0, -1, 0}, 10);
    ASSERT_TRUE(sphere.has_value());
    EXPECT_EQ(sphere->collider, crate);
    EXPECT_NEAR(sphere->distance, 1.75f, 0.01f);
    // The box's leading face starts at x -2.8 and the crate's side is at x -0.5, which leaves 2.3
    // m.
    const auto box = Queries().BoxCast({{-3, 0.5f, 0}}, {0.2f, 0.2f, 0.2f}, {1, 0, 0}, 10);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->collider, crate);
    EXPECT_NEAR(box->distance, 2.3f, 0.01f);
    // A sweep from within the crate leaves it behind and meets the floor.
    const auto inside = Queries().SphereCast({0, 0.8f, 0}, 0.1f, {0, -1, 0}, 10);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->collider, floor);
    const std::vector<RaycastHit> all = Queries().RaycastAll({0, 3, 0}, {0, -1, 0}, 10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, crate);
    EXPECT_EQ(all[1].collider, floor);
}

TEST_F(PhysicsQueriesTest, OverlapsFindTouchedCollidersByMask) {
    const auto sorted = [](std::vector<ColliderId> found) {
        std::sort(found.begin(), found.end());
        return found;
    };
    std::vector<ColliderId> both{floor, crate};
    std::sort(both.begin(), both.end());
    // The centre is 0.1 m from the crate's side and 0.05 m above the floor, so a radius of 0.2
    // touches both.
    EXPECT_EQ(sorted(Queries().OverlapSphere({0.6f, 0.05f, 0}, 0.2f)), both);
    EXPECT_EQ(Queries().OverlapSphere({0.6f, 0.05f, 0}, 0.2f, {LayerMask::Of(CrateLayer)}), std::vector{crate});
    EXPECT_TRUE(Queries().OverlapBox({{0, 2, 0}}, {0.3f, 0.3f, 0.3f}).empty());
    EXPECT_EQ(Queries().OverlapBox({{3, 1, 0}}, {0.3f, 0.3f, 0.3f}, {LayerMask::Everything(), QueryTriggers::Collide}),
              std::vector{zone});
    // The sphere's lowest point is at y 0.9, so the shortest way out of the crate is 0.1 m up.
    const auto out = Queries().Penetration(Shape::Sphere(0.2f), {{0, 1.1f, 0}}, crate);
    ASSERT_TRUE(out.has_value());
    EXPECT_NEAR(out->direction.y, 1, 1e-3f);
    EXPECT_NEAR(out->distance, 0.1f, 2e-3f);
}

TEST_F(PhysicsQueriesTest, TriggerReportsABodyPassingThroughOnceEachWay) {
    std::vector<std::pair<char, ColliderId>> events;
    Subscriptions subscriptions;
    subscriptions.Add(world.TriggerEntered.Subscribe([&](ColliderId trigger, ColliderId other) {
        if (trigger == zone) events.push_back({'+', other});
    }));
    subscriptions.Add(world.TriggerExited.Subscribe([&](ColliderId trigger, ColliderId other) {
        if (trigger == zone) events.push_back({'-', other});
    }));
    int stays = 0;
    subscriptions.Add(world.TriggerStayed.Subscribe([&](ColliderId, ColliderId) { ++stays; }));
    // The ball comes to rest with its centre near y 0.1, well under the zone's bottom at y 1, so
    // one entry and one exit are expected.
    const BodyId ball = AddBall({3, 4, 0}, 0.1f);
    RunFor(3);
    const ColliderId ballCollider = world.Body(ball)->Colliders()[0];
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair('+', ballCollider));
    EXPECT_EQ(events[1], std::make_pair('-', ballCollider));
    EXPECT_GT(stays, 0);
}
