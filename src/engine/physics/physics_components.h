// What the physics area lets content name.
#pragma once

class ComponentRegistry;

/// Adds Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and CharacterController.
void RegisterPhysicsComponents(ComponentRegistry& registry);
