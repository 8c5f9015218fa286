// Finds what lies inside each trigger after a step, and raises enter, stay and exit for the changes.
#pragma once

#include "engine/physics/physics_types.h"

#include <map>
#include <vector>

class PhysicsWorld;

class TriggerTracker {
public:
    explicit TriggerTracker(PhysicsWorld& world) : _world(world) {}

    void Track(ColliderId trigger) { _inside[trigger]; }
    /// Drops a removed collider, whether trigger or occupant, without raising anything for it.
    void Forget(ColliderId collider);
    void Update();

private:
    std::vector<ColliderId> Occupants(ColliderId trigger) const;

    PhysicsWorld& _world;
    std::map<ColliderId, std::vector<ColliderId>> _inside;  ///< Sorted occupants of each trigger.
};
