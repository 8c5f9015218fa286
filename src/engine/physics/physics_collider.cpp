/*
 * Keeps a collider's settings and owns its separate solver object, which is destroyed here, where
 * Bullet's type is complete.
 */
#include "engine/physics/physics_collider.h"

#include <btBulletCollisionCommon.h>

PhysicsCollider::PhysicsCollider(ColliderId id, const ColliderSettings& settings, int layer)
    : _id(id), _settings(settings), _layer(layer) {}

PhysicsCollider::~PhysicsCollider() = default;

void PhysicsCollider::SetOwn(std::unique_ptr<btCollisionObject> own) { _own = std::move(own); }
