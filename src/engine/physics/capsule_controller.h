// An upright capsule that moves by sweeping: it slides along walls, climbs steps and gentle slopes,
// keeps to the ground on the way down, and reports where it touched. It pushes nothing by itself.
#pragma once

#include "engine/physics/capsule_sweeper.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/shape.h"

#include <cstdint>
#include <vector>

class PhysicsWorld;

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool Has(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

struct ControllerSettings {
    Vec3 position{0, 0, 0};  ///< The root of the character; the capsule sits at `center` above it.
    float radius = 0.4f;
    float height = 1.8f;  ///< From the bottom of the capsule to its top, at least twice the radius.
    Vec3 center{0, 0.9f, 0};
    float stepOffset = 0.3f;  ///< The highest step that it climbs without a jump.
    float slopeLimit = 45;    ///< Degrees: the steepest ground it stands and walks on.
    float skinWidth = 0.02f;  ///< The gap that it keeps from what it touches.
    int layer = Layers::Default;
};

/// A surface that a move touched, in the order met.
struct ControllerHit {
    ColliderId collider;
    BodyId body;
    Vec3 point{};
    Vec3 normal{};
    Vec3 moveDirection{};  ///< Unit direction of the part of the move that met it.
    float moveLength = 0;  ///< Metres that part of the move asked for.
};

class CapsuleController {
public:
    CapsuleController(PhysicsWorld& world, const ControllerSettings& settings);
    ~CapsuleController();
    CapsuleController(const CapsuleController&) = delete;
    CapsuleController& operator=(const CapsuleController&) = delete;

    /// Moves by `displacement` metres as far as the world lets it; does nothing while disabled.
    CollisionFlags Move(const Vec3& displacement);
    bool IsGrounded() const { return Has(_flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return _flags; }
    const std::vector<ControllerHit>& Hits() const { return _hits; }

    Vec3 Position() const { return _settings.position; }
    /// Puts the character at `position` at once, sweeping nothing; the grounded flag is cleared.
    void SetPosition(const Vec3& position);

    float Radius() const { return _settings.radius; }
    void SetRadius(float radius);
    float Height() const { return _settings.height; }
    void SetHeight(float height);
    Vec3 Center() const { return _settings.center; }
    void SetCenter(const Vec3& center);
    float StepOffset() const { return _settings.stepOffset; }
    void SetStepOffset(float metres) { _settings.stepOffset = std::max(metres, 0.0f); }
    void SetSlopeLimit(float degrees) { _settings.slopeLimit = Math::Clamp(degrees, 0, 90); }
    float SkinWidth() const { return _settings.skinWidth; }
    void SetSkinWidth(float metres) { _settings.skinWidth = std::max(metres, 0.0001f); }

    bool Enabled() const { return _enabled; }
    /// A disabled controller leaves the world: nothing meets it, and it does not move.
    void SetEnabled(bool enabled);
    /// Changes whenever the capsule is rebuilt, by a change of size or by enabling.
    ColliderId Collider() const { return _collider; }

private:
    struct Attempt;
    Attempt Try(float stepHeight) const;
    void Lift(Attempt& attempt, float distance, float stepHeight) const;
    void Slide(Attempt& attempt, Vec3 motion, bool sideways) const;
    void Descend(Attempt& attempt, float distance, float snap) const;
    /// Whether a fall that met `planes` (their normals) and came down `fallen` of `wanted` metres is held.
    static bool Wedged(const std::vector<Vec3>& planes, float fallen, float wanted);
    bool Walkable(const Vec3& normal) const;
    /// Whether the capsule may stand on what it met below it: ground flat enough, or the edge of such.
    bool Supports(const SweepHit& hit, const Vec3& position) const;
    CapsuleSweeper Sweeper() const;
    Vec3 CapsuleCenter(const Vec3& position) const { return position + _settings.center; }
    static void Record(Attempt& attempt, const SweepHit& hit, const Vec3& direction, float length);
    void Rebuild();
    void Place();

    PhysicsWorld& _world;
    ControllerSettings _settings;
    Shape _capsule;
    ColliderId _collider;
    CollisionFlags _flags = CollisionFlags::None;
    std::vector<ControllerHit> _hits;
    Vec3 _displacement{};  ///< The move under way.
    bool _enabled = true;
};
