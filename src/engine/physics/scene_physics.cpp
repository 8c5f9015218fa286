/*
 * Runs the physics world inside the scene's frame and links solver ids to components. In the
 * simulate phase objects drive their bodies and one step runs; before the frame the bodies drive
 * their objects, using the time left over since the last step. Trigger events arrive as ids and
 * are raised again on the trigger's component.
 */
#include "engine/physics/scene_physics.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {
ScenePhysics* s_current = nullptr;
enum Change { Entered, Stayed, Exited };
}  // namespace

ScenePhysics::ScenePhysics(World& world) : _world(world) {
    s_current = this;
    world.AddSystem(*this, SystemPhase::Simulate);
    world.AddSystem(*this, SystemPhase::BeforeFrame);
    _triggerEvents.Add(_physics.TriggerEntered.Subscribe([this](ColliderId a, ColliderId b) { Raise(a, b, Entered); }));
    _triggerEvents.Add(_physics.TriggerStayed.Subscribe([this](ColliderId a, ColliderId b) { Raise(a, b, Stayed); }));
    _triggerEvents.Add(_physics.TriggerExited.Subscribe([this](ColliderId a, ColliderId b) { Raise(a, b, Exited); }));
}

ScenePhysics::~ScenePhysics() {
    // Components that outlive the physics forget their bodies; the others find no physics from now on.
    for (CharacterController* character : std::vector(_characters)) character->Release();
    for (RigidBody* body : _bodies) body->_id = {};
    for (Collider* collider : _colliders) collider->_id = {};
    if (World::Exists() && &World::Current() == &_world) _world.RemoveSystem(*this);
    // A newer instance may have become the current one, and it must stay so.
    if (s_current == this) s_current = nullptr;
}

ScenePhysics* ScenePhysics::Current() { return s_current; }

Collider* ScenePhysics::FindCollider(ColliderId id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

// The collider's id is the map key, so it must be set before Add and still be held at Remove.
void ScenePhysics::Add(Collider& collider) {
    _colliders.push_back(&collider);
    _byId[collider.Id()] = &collider;
}

void ScenePhysics::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    _byId.erase(collider.Id());
}

void ScenePhysics::Run(SystemPhase phase) {
    if (phase == SystemPhase::Simulate) {
        // Moves made by the game must reach the physics before the step, or they would take effect
        // one step late.
        for (RigidBody* body : _bodies) body->Follow();
        for (Collider* collider : _colliders) collider->Follow();
        _physics.Step();
        ++_stepsThisFrame;
        return;
    }
    // The same count as the world's physics clock: the time that has not yet made a whole step.
    _pending = std::max(0.0, _pending + Time::Delta() - _stepsThisFrame * double{Time::FixedDelta});
    _stepsThisFrame = 0;
    const float alpha = Math::Clamp01(static_cast<float>(_pending / Time::FixedDelta));
    for (RigidBody* body : _bodies) body->WriteBack(alpha);
}

void ScenePhysics::Raise(ColliderId trigger, ColliderId other, int change) {
    Collider* zone = FindCollider(trigger);
    Collider* visitor = FindCollider(other);
    // A collider may have been removed since the event was formed, for instance by an earlier
    // handler; the event is then dropped.
    if (!zone || !visitor) return;
    Event<Collider&>& event = change == Entered  ? zone->TriggerEntered
                              : change == Stayed ? zone->TriggerStayed
                                                 : zone->TriggerExited;
    event.Raise(*visitor);
}
