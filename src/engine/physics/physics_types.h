// The small records that the physics layer shares with its callers. Metres, kilograms, seconds.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

#include <cstdint>
#include <functional>

namespace Layers {
inline constexpr int Count = 32;
inline constexpr int Default = 0;
/// Casts that name it leave it out; nothing else treats it specially.
inline constexpr int IgnoreRaycast = 2;
inline constexpr uint32_t Bit(int layer) { return uint32_t{1} << layer; }
inline constexpr bool Valid(int layer) { return layer >= 0 && layer < Count; }
inline LayerMask AllBut(int layer) { return {~Bit(layer)}; }
}  // namespace Layers

/// A place and a turn in world space.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 TransformPoint(const Vec3& local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
    Pose Inverse() const {
        const Quat back = glm::inverse(rotation);
        return {back * -position, back};
    }
    friend bool operator==(const Pose&, const Pose&) = default;
};

/// A handle that reads as stale once its target is removed, even when the slot is used again.
template <typename Tag>
struct PhysicsId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool Valid() const { return generation != 0; }
    explicit operator bool() const { return Valid(); }
    friend bool operator==(const PhysicsId&, const PhysicsId&) = default;
    friend auto operator<=>(const PhysicsId&, const PhysicsId&) = default;
};
using BodyId = PhysicsId<struct BodyTag>;
using ColliderId = PhysicsId<struct ColliderTag>;

template <typename Tag>
struct std::hash<PhysicsId<Tag>> {
    size_t operator()(const PhysicsId<Tag>& id) const {
        return std::hash<uint64_t>()((uint64_t{id.generation} << 32) | id.index);
    }
};

/// Static bodies never move; kinematic ones move only where they are told and push what is in the way;
/// dynamic ones answer to forces and contacts.
enum class BodyType { Static, Kinematic, Dynamic };

/// How the surfaces of a body or of a collider without a body meet others.
struct PhysicsMaterial {
    float friction = 0.6f;
    float restitution = 0;
    float rollingFriction = 0;  ///< Metres of lever arm: the resisting torque per newton pressing the contact.
};

/// Whether a query counts trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct QueryFilter {
    LayerMask layers = LayerMask::Everything();
    QueryTriggers triggers = QueryTriggers::Ignore;
};

struct RaycastHit {
    ColliderId collider;
    BodyId body;  ///< Empty for a collider without a body.
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;  ///< Metres along the cast.
};
