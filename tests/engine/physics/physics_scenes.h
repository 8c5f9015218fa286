// Scenes that the physics tests and benchmarks share: a closed room, and potatoes to fill it.
#pragma once

#include "engine/physics/physics_world.h"

#include <cstdint>
#include <random>
#include <vector>

namespace PhysicsScenes {

/// Half of a potato's size in metres: 10 by 7 by 6 cm.
inline constexpr Vec3 PotatoHalfSize{0.05f, 0.035f, 0.03f};
inline constexpr float PotatoMass = 0.15f;

/// A closed room of static boxes, its floor top at y = 0 and its inside `halfWidth` from the centre.
struct Room {
    float halfWidth = 1;
    float height = 2;
    std::vector<ColliderId> walls;
};

inline Room AddRoom(PhysicsWorld& world, float halfWidth, float height) {
    constexpr float Thickness = 0.1f;
    const float outer = halfWidth + Thickness;
    const struct {
        Vec3 center, half;
    } slabs[] = {
        {{0, -Thickness, 0}, {outer, Thickness, outer}},
        {{0, height + Thickness, 0}, {outer, Thickness, outer}},
        {{-outer, height / 2, 0}, {Thickness, height / 2 + Thickness, outer}},
        {{outer, height / 2, 0}, {Thickness, height / 2 + Thickness, outer}},
        {{0, height / 2, -outer}, {outer, height / 2 + Thickness, Thickness}},
        {{0, height / 2, outer}, {outer, height / 2 + Thickness, Thickness}},
    };
    Room room{halfWidth, height, {}};
    for (const auto& slab : slabs)
        room.walls.push_back(world.AddCollider({.shape = Shape::Box(slab.half), .pose = {slab.center}}));
    return room;
}

/// An egg-like hull of 34 points, of the size of a potato.
inline Shape PotatoShape() {
    std::vector<Vec3> points{{0, PotatoHalfSize.y, 0}, {0, -PotatoHalfSize.y, 0}};
    for (int ring = 1; ring < 5; ++ring) {
        const float latitude = Math::Pi * (static_cast<float>(ring) / 5 - 0.5f);
        for (int step = 0; step < 8; ++step) {
            const float longitude = 2 * Math::Pi * static_cast<float>(step) / 8;
            const Vec3 unit(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                            std::cos(latitude) * std::sin(longitude));
            points.push_back(unit * PotatoHalfSize);
        }
    }
    return Shape::ConvexHull(points);
}

inline BodySettings PotatoBody(const Pose& pose) {
    BodySettings settings;
    settings.pose = pose;
    settings.mass = PotatoMass;
    settings.material = {.friction = 0.6f, .restitution = 0.1f, .rollingFriction = 0.02f};
    settings.angularDamping = 0.6f;
    settings.continuous = true;
    settings.interpolate = true;
    return settings;
}

inline BodyId AddPotato(PhysicsWorld& world, const Shape& shape, const Pose& pose) {
    const BodyId body = world.AddBody(PotatoBody(pose));
    world.AddCollider({.shape = shape, .body = body});
    return body;
}

inline Quat RandomTurn(std::mt19937& random) {
    std::uniform_real_distribution<float> angle(0, 360);
    return Math::Euler(angle(random), angle(random), angle(random));
}

/// The rest collider of a potato: a capsule along its length, as thick as its other two sizes on average.
inline Shape PotatoCapsule() {
    return Shape::Capsule((PotatoHalfSize.y + PotatoHalfSize.z) / 2, 2 * PotatoHalfSize.x, 0);
}

/// `count` potatoes in a loose column over the middle of the floor, each turned its own way.
inline std::vector<BodyId> DropHeap(PhysicsWorld& world, int count, uint32_t seed = 7, bool hulls = false) {
    std::mt19937 random(seed);
    const Shape shape = hulls ? PotatoShape() : PotatoCapsule();
    std::vector<BodyId> potatoes;
    for (int index = 0; index < count; ++index) {
        const Vec3 place(0.14f * static_cast<float>(index % 5 - 2), 0.1f + 0.1f * static_cast<float>(index / 25),
                         0.14f * static_cast<float>(index / 5 % 5 - 2));
        potatoes.push_back(AddPotato(world, shape, {place, RandomTurn(random)}));
    }
    return potatoes;
}

/// Folds the places of `bodies` into one number, so that a change in the outcome shows.
inline uint64_t PositionsHash(const PhysicsWorld& world, const std::vector<BodyId>& bodies) {
    uint64_t hash = 1469598103934665603ull;
    for (BodyId id : bodies) {
        const Vec3 position = world.Body(id)->GetPose().position;
        for (int axis = 0; axis < 3; ++axis) {
            hash ^= static_cast<uint64_t>(static_cast<int64_t>(std::lround(position[axis] * 1e5f)));
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

}  // namespace PhysicsScenes
