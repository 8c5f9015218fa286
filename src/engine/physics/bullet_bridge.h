// Conversions between our units and the solver's. The solver works in a world ten times as large as
// ours, where potato-sized bodies are steady; nothing outside this folder sees that scale.
#pragma once

#include "engine/physics/physics_types.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace BulletBridge {
/// Solver units per metre.
inline constexpr float Scale = 10;
inline constexpr float InverseScale = 1 / Scale;
/// Every shape keeps this much of a collision margin, in metres.
inline constexpr float Margin = 0.004f;
/// The solver's filter mask of an object that meets every layer: all of ours collide with all.
inline constexpr int AllLayers = -1;

btVector3 ToSolver(const Vec3& metres);
Vec3 FromSolver(const btVector3& solverUnits);
/// A direction or any vector that is not a length: no scaling.
btVector3 ToSolverDirection(const Vec3& direction);
Vec3 FromSolverDirection(const btVector3& direction);
btQuaternion ToSolver(const Quat& rotation);
Quat FromSolver(const btQuaternion& rotation);
btTransform ToSolver(const Pose& pose);
Pose FromSolver(const btTransform& transform);
}  // namespace BulletBridge

class btCollisionObject;

/// What the solver's objects carry for us: whether they are a body or a lone collider, their layer,
/// and whether they are a trigger.
namespace BulletBridge {
enum class ObjectKind { Body = 1, Collider = 2 };
void Tag(btCollisionObject& object, ObjectKind kind, void* owner, int layer, bool trigger);
ObjectKind KindOf(const btCollisionObject& object);
int LayerOf(const btCollisionObject& object);
bool IsTrigger(const btCollisionObject& object);
/// Whether a query with `filter` may see the object at all.
bool Passes(const btCollisionObject& object, const QueryFilter& filter);
}  // namespace BulletBridge
