// What the physics area lets content name.
#pragma once

class ComponentRegistry;

/// Adds RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and CharacterController.
void RegisterPhysicsComponents(ComponentRegistry& registry);
