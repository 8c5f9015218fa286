// The two questions a character's capsule asks of the world: what stops it along a path, and how to
// step out of what it already cuts into.
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/physics/shape.h"

#include <optional>

class PhysicsWorld;

struct SweepHit {
    ColliderId collider;
    BodyId body;
    Vec3 point{};
    Vec3 normal{};       ///< Faces the capsule.
    float distance = 0;  ///< Metres the capsule travels before it touches.
};

class CapsuleSweeper {
public:
    /// `self` is the capsule's own collider, which it never meets.
    CapsuleSweeper(const PhysicsWorld& world, const Shape& capsule, ColliderId self)
        : _world(world), _capsule(capsule), _self(self) {}

    /// The first surface that the capsule centred at `center` meets while moving along the unit
    /// `direction`, and that it moves into rather than away from or along.
    std::optional<SweepHit> Sweep(const Vec3& center, const Vec3& direction, float distance) const;
    /// The shortest move that takes the capsule out of every collider it cuts into, bodies that the
    /// solver moves excepted: they make room themselves.
    Vec3 Depenetration(const Vec3& center) const;
    /// The normal of the first surface straight below `point` within `depth` metres.
    std::optional<Vec3> SurfaceBelow(const Vec3& point, float depth) const;

private:
    const PhysicsWorld& _world;
    Shape _capsule;
    ColliderId _self;
};
