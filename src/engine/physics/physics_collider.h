// A shape placed in a physics world: part of a body, or alone as static scenery, a trigger or a
// capsule that its owner moves by hand.
#pragma once

#include "engine/physics/physics_types.h"
#include "engine/physics/shape.h"

#include <memory>

class btCollisionObject;

struct ColliderSettings {
    Shape shape;
    Pose pose;                    ///< Relative to the body; in the world for a collider without one.
    BodyId body;                  ///< Empty: the collider stands alone.
    int layer = Layers::Default;  ///< A collider with a body takes the body's layer instead.
    bool trigger = false;         ///< Reports what passes through it and stops nothing.
    bool moving = false;          ///< Without a body: moved by its owner every frame, like a character.
    PhysicsMaterial material;     ///< Without a body only; a body has its own.
};

class PhysicsCollider {
public:
    PhysicsCollider(ColliderId id, const ColliderSettings& settings, int layer);
    ~PhysicsCollider();
    PhysicsCollider(const PhysicsCollider&) = delete;
    PhysicsCollider& operator=(const PhysicsCollider&) = delete;

    ColliderId Id() const { return _id; }
    BodyId Body() const { return _settings.body; }
    const Shape& GetShape() const { return _settings.shape; }
    /// Relative to the body, or in the world without one.
    const Pose& LocalPose() const { return _settings.pose; }
    void SetLocalPose(const Pose& pose) { _settings.pose = pose; }
    int Layer() const { return _layer; }
    bool IsTrigger() const { return _settings.trigger; }
    bool IsMoving() const { return _settings.moving; }
    const PhysicsMaterial& Material() const { return _settings.material; }

    /// The solver's own object of a collider that is not a solid part of a body; null for those that are.
    btCollisionObject* Own() const { return _own.get(); }
    void SetOwn(std::unique_ptr<btCollisionObject> own);

private:
    ColliderId _id;
    ColliderSettings _settings;
    int _layer;
    std::unique_ptr<btCollisionObject> _own;
};
