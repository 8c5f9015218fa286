// The base of the collider components: a shape on an object that belongs to the nearest rigid body at
// or above it, or stands alone as scenery. Sizes are in the object's own units and follow its scale.
#pragma once

#include "engine/core/event.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class RigidBody;

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};
    float friction = 0.6f;  ///< Without a rigid body only; a body has its own.
    float restitution = 0;
    AUTHORED(Collider, isTrigger, center, friction, restitution)

    ColliderId Id() const { return _id; }
    /// The body this collider moves with, or null.
    RigidBody* AttachedBody() const;
    Bounds WorldBounds() const;
    /// Builds the collider again, after a change of its fields or of its object's scale.
    void Refresh();

    /// Raised after a physics step for each other collider that enters, stays in or leaves this trigger.
    Event<Collider&> TriggerEntered, TriggerStayed, TriggerExited;

protected:
    /// The shape in metres for an object of `scale`; empty when there is nothing to collide with.
    virtual Shape BuildShape(const Vec3& scale) const = 0;

private:
    friend class ScenePhysics;
    friend class RigidBody;
    void Enabled() override;
    void Disabled() override;
    void Attach();
    void Detach();
    /// Follows the object when it moves by itself: scenery that the game moves.
    void Follow();

    ColliderId _id;
    uint32_t _poseVersion = 0;
};
