// One rigid body of a physics world, in metres, kilograms and seconds. Angular speeds are in degrees a
// second. The world owns it; callers hold its `BodyId` and look it up.
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/physics/shape.h"

#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btDiscreteDynamicsWorld;

struct BodySettings {
    BodyType type = BodyType::Dynamic;
    Pose pose;
    int layer = Layers::Default;
    float mass = 1;           ///< Kilograms; dynamic bodies only.
    float linearDamping = 0;  ///< Fraction of the speed lost a second.
    float angularDamping = 0.05f;
    PhysicsMaterial material;
    bool continuous = false;       ///< Sweeps fast motion so that the body cannot pass through thin walls.
    bool interpolate = false;      ///< Drawn between its last two steps rather than at the last one.
    float sleepSpeed = 0.1f;       ///< Metres a second below which the body may fall asleep.
    float sleepAngularSpeed = 60;  ///< Degrees a second below which the body may fall asleep.
};

/// How a force or a change of motion is given: as a force (newtons) or an acceleration (m/s²), both
/// spread over the next step; or as an impulse (N·s) or a change of velocity (m/s), both at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class PhysicsBody {
public:
    PhysicsBody(BodyId id, const BodySettings& settings, btDiscreteDynamicsWorld& world);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyId Id() const { return _id; }
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    int Layer() const { return _layer; }

    float Mass() const { return _mass; }

    /// Where the body stands after the last step.
    Pose GetPose() const;
    /// Puts the body at `pose` at once, as a teleport: no velocity comes of it and nothing is swept.
    void SetPose(const Pose& pose);
    /// Kinematic bodies only: moves the body to `pose` over the next step, pushing what is in the way.
    void MoveTo(const Pose& pose);
    /// The pose to draw, `alpha` of the way from the step before the last to the last one.
    Pose InterpolatedPose(float alpha) const;
    void SetInterpolate(bool interpolate) { _interpolate = interpolate; }

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& metresPerSecond);
    Vec3 AngularVelocity() const;  ///< Degrees a second about each axis.
    void SetAngularVelocity(const Vec3& degreesPerSecond);
    /// Pushes the body at its centre of mass; a force or an acceleration lasts for the next step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    void SetDamping(float linear, float angular);
    PhysicsMaterial Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    void SetContinuous(bool continuous);
    void SetSleepThresholds(float speed, float angularSpeed);

    bool IsAsleep() const;
    void WakeUp();
    void Sleep();

    /// Colliders of the body, in the order the solver numbers them.
    const std::vector<ColliderId>& Colliders() const { return _colliders; }
    ColliderId ColliderAt(int child) const;
    void Attach(ColliderId collider, const Shape& shape, const Pose& local);
    void Detach(ColliderId collider);
    void SetColliderPose(ColliderId collider, const Pose& local);

    /// The world's steps call these around each substep and after the whole step.
    void BeforeSubstep(float fraction);
    void AfterStep();
    btRigidBody& Native() { return *_body; }

private:
    void Refit();
    void ApplyType();
    void Readd();
    btCollisionShape& SolverShape() const;
    /// The solver places the body at its shape, which for a single collider is the collider itself.
    void PlaceSolverBody(const Pose& pose);

    BodyId _id;
    btDiscreteDynamicsWorld& _world;
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<ColliderId> _colliders;
    std::vector<Shape> _shapes;
    std::vector<Pose> _locals;
    Pose _offset;  ///< Where the solver's body lies relative to ours.
    BodyType _type;
    int _layer;
    float _mass;
    PhysicsMaterial _material;
    bool _continuous, _interpolate;
    Pose _previous, _current;
    Pose _moveFrom, _moveTo;
    bool _moving = false;
    Vec3 _force{};  ///< Solver units, spread over the coming step.
};
