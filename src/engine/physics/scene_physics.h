// The physics of a running world: one physics world, stepped in the world's physics steps, with the
// scene's bodies and colliders kept in step with their objects.
#pragma once

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

#include <unordered_map>
#include <vector>

class CharacterController;
class Collider;
class RigidBody;

class ScenePhysics final : public EngineSystem {
public:
    /// Joins `world`'s frame and becomes the current one; the world outlives it.
    explicit ScenePhysics(World& world);
    ~ScenePhysics() override;
    ScenePhysics(const ScenePhysics&) = delete;
    ScenePhysics& operator=(const ScenePhysics&) = delete;

    /// The one that the components of the current world live in, or null.
    static ScenePhysics* Current();

    PhysicsWorld& Physics() { return _physics; }
    PhysicsQueries& Queries() { return _physics.Queries(); }
    /// The component that stands for `id`, or null.
    Collider* FindCollider(ColliderId id) const;

    /// Once a physics step: objects moved by the game move their bodies, then the simulation runs.
    /// Before the frame: bodies write their poses back to their objects.
    void Run(SystemPhase phase) override;

private:
    friend class CharacterController;
    friend class Collider;
    friend class RigidBody;
    void Add(CharacterController& character) { _characters.push_back(&character); }
    void Remove(CharacterController& character) { std::erase(_characters, &character); }
    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Raise(ColliderId trigger, ColliderId other, int change);

    World& _world;
    PhysicsWorld _physics;
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<CharacterController*> _characters;
    std::unordered_map<ColliderId, Collider*> _byId;
    Subscriptions _triggerEvents;
    double _pending = 0;  ///< Seconds of game time towards the next step, for interpolation.
    int _stepsThisFrame = 0;
};
