// The camp's layout rules, checked on the Gameplay scene as the game loads it: the start is clear and on
// the floor, no place has a way out of the world, and the mound can be climbed.
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/scene_physics.h"
#include "frame/input/input_driver.h"
#include "frame/player/data_only/ground_surface.h"
#include "frame/player/player.h"
#include "frame/player/player_look.h"
#include "frame/player/player_move.h"
#include "support/game_fixture.h"

namespace {
class CampLayoutTest : public GameTest {
protected:
    void SetUp() override { StartGame("Gameplay"); }

    static std::optional<RaycastHit> Cast(const Vec3& origin, const Vec3& direction, float distance) {
        return ScenePhysics::Current()->Queries().Raycast(origin, direction, distance);
    }
    static SceneObject* HitObject(const RaycastHit& hit) {
        Collider* collider = ScenePhysics::Current()->FindCollider(hit.collider);
        return collider ? &collider->Owner() : nullptr;
    }
    /// What the footsteps hear underfoot where the ray met the floor.
    static std::string Surface(const RaycastHit& hit) {
        const GroundSurface* ground = HitObject(hit)->GetComponentInParent<GroundSurface>();
        return ground ? ground->surface : "";
    }

    /// Directions spread evenly over the sphere.
    static std::vector<Vec3> Sphere(int count) {
        std::vector<Vec3> directions;
        for (int i = 0; i < count; ++i) {
            const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            const float r = std::sqrt(1 - y * y), angle = static_cast<float>(i) * 2.39996323f;
            directions.push_back({r * std::cos(angle), y, r * std::sin(angle)});
        }
        return directions;
    }
};
}  // namespace

TEST_F(CampLayoutTest, NothingStandsWithinTwoMetresInFrontOfTheStart) {
    const SceneObject* spawn = FindObject("Office/PlayerSpawn");
    ASSERT_NE(spawn, nullptr);
    const Vec3 forward = glm::normalize(Vec3(spawn->Forward().x, 0, spawn->Forward().z));
    const Vec3 side = glm::cross(Math::Up, forward);
    // Rays across the player's width and height, from the knees to above the head.
    for (float across : {-0.4f, 0.0f, 0.4f})
        for (float height : {0.35f, 0.75f, 1.1f, 1.5f, 1.9f}) {
            const Vec3 from = spawn->Position() + side * across + Vec3(0, height, 0);
            const auto hit = Cast(from, forward, 2.0f);
            EXPECT_FALSE(hit) << "something stands " << (hit ? hit->distance : 0) << " m ahead at " << across
                              << " m aside, " << height << " m up: " << (hit ? HitObject(*hit)->Name() : "");
        }
}

TEST_F(CampLayoutTest, TheStartStandsOnTheOfficeBoards) {
    const SceneObject* spawn = FindObject("Office/PlayerSpawn");
    ASSERT_NE(spawn, nullptr);
    const auto floor = Cast(spawn->Position() + Vec3(0, 0.5f, 0), -Math::Up, 0.6f);
    ASSERT_TRUE(floor) << "no floor under the start";
    EXPECT_NEAR(floor->point.y, spawn->Position().y, 0.02f);
    EXPECT_EQ(Surface(*floor), "Boards");
}

TEST_F(CampLayoutTest, NoPlaceHasAWayOutOfTheWorld) {
    const struct {
        const char* place;
        Vec3 inside;
        const char* surface;
    } places[] = {
        {"office", {0, 1.2f, 4}, "Boards"},         {"hall", {7.5f, 1.5f, 1}, "Concrete"},
        {"booth", {6.8f, 1.2f, -2.9f}, "Boards"},   {"yard by the shutter", {4.6f, 1.5f, 9}, "Snow"},
        {"yard's far corner", {24, 2, 33}, "Snow"},
    };
    for (const auto& place : places) {
        int open = 0;
        for (const Vec3& direction : Sphere(400))
            if (!Cast(place.inside, direction, 500)) ++open;
        EXPECT_EQ(open, 0) << "rays leave the world from the " << place.place;
        const auto floor = Cast(place.inside, -Math::Up, 3);
        ASSERT_TRUE(floor) << place.place;
        EXPECT_EQ(Surface(*floor), place.surface) << place.place;
    }
}

TEST_F(CampLayoutTest, TheMoundIsTallerThanThePlayerAndCanBeClimbed) {
    const Bounds bounds = Find<MeshCollider>("Yard/Mound").WorldBounds();
    const Vec3 centre = bounds.Center();
    const float radius = std::min(bounds.Extents().x, bounds.Extents().z);
    EXPECT_GT(radius, 5.5f) << "about 12 m across";
    int samples = 0, gentle = 0;
    float top = 0;
    for (float x = -radius; x <= radius; x += 0.4f)
        for (float z = -radius; z <= radius; z += 0.4f) {
            if (x * x + z * z > radius * radius * 0.64f) continue;
            const auto hit = Cast(centre + Vec3(x, 10, z), -Math::Up, 20);
            ASSERT_TRUE(hit);
            ASSERT_EQ(HitObject(*hit)->Name(), "Mound");
            ++samples;
            top = std::max(top, hit->point.y);
            if (std::acos(Math::Clamp01(hit->normal.y)) * Math::RadToDeg < 40) ++gentle;
        }
    EXPECT_GT(top, 1.9f) << "taller than the player";
    EXPECT_GT(gentle, samples * 95 / 100) << "the slope stays under the controller's limit of 45 degrees";
}

TEST_F(CampLayoutTest, WalkingIntoTheDeskStopsThePlayerOnTheBoardsOutsideIt) {
    InputDriver devices{Input()};
    auto& player = Find<Player>("Player");
    ASSERT_TRUE(RunUntil([&] { return player.Move().IsGrounded(); }, std::chrono::seconds(2)));
    // The desk's top reaches x -0.65 to 0.65, z 5.1 to 5.8; the player's capsule is 0.35 m round.
    const Bounds desk{{-0.65f - 0.34f, 0, 5.1f - 0.34f}, {0.65f + 0.34f, 2, 5.8f + 0.34f}};
    struct Path {
        const char* name;
        Vec3 from;
        float yaw;
        std::vector<Key> keys;
    };
    const Path paths[] = {
        {"straight from the start", {0, 0.02f, 2.7f}, 0, {Key::W}},
        {"slanting left", {0, 0.02f, 2.7f}, 0, {Key::W, Key::A}},
        {"slanting right", {0, 0.02f, 2.7f}, 0, {Key::W, Key::D}},
        {"from beside the chair", {1.0f, 0.02f, 4.6f}, -60, {Key::W}},
        {"along the back wall from the stove", {1.1f, 0.02f, 5.6f}, -90, {Key::W}},
        {"along the back wall from the shelves", {-1.2f, 0.02f, 5.6f}, 90, {Key::W}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        player.Move().Warp(path.from);
        player.Look().SetRotation(path.yaw, 0);
        RunFrames(5);
        for (Key key : path.keys) devices.Key(key, true);
        // Frames as long as the software rasteriser's, so that each step moves the body furthest.
        for (int i = 0; i < 30; ++i) {
            RunFrames(1, 0.1);
            ASSERT_LT(player.Owner().Position().y, 0.1f) << "the player climbed";
        }
        for (Key key : path.keys) devices.Key(key, false);
        RunFrames(10);
        EXPECT_FALSE(desk.Contains(player.Owner().Position())) << "the player stands in the desk";
    }
}

TEST_F(CampLayoutTest, TheBoardsInTheHallReadFromWhereThePlayerStands) {
    // A board in the world reads the right way round to an eye that looks along its forward axis. The raw
    // box's count lies face up on its slate, so it reads (if upside down) from every side of the bench,
    // from the shutter and the doorway as from the stand, and never shows mirrored.
    const struct {
        const char* board;
        std::vector<Vec3> eyes;
    } boards[] = {
        {"Raw stock label", {{6.05f, 1.6f, 2.3f}, {4.6f, 1.6f, 5.5f}, {2.9f, 1.6f, 3.5f}, {7.5f, 1.6f, 4.5f}}},
        {"Delivery/Sell basin/Price board", {{9.2f, 1.6f, 2.2f}}},
    };
    for (const auto& [board, eyes] : boards) {
        const SceneObject* object = FindObject(board);
        ASSERT_NE(object, nullptr) << board;
        for (const Vec3& eye : eyes)
            EXPECT_GT(glm::dot(object->Forward(), object->Position() - eye), 0)
                << board << " shows its back to an eye at " << eye.x << ", " << eye.z;
    }
    // And the count lies on the bench by the box, not in the air over the potato in hand.
    const Vec3 label = FindObject("Raw stock label")->Position();
    const auto bench = Cast(label + Vec3(0, 0.05f, 0), -Math::Up, 0.5f);
    ASSERT_TRUE(bench);
    EXPECT_LT(bench->distance - 0.05f, 0.03f) << "the count floats over the bench";
}
