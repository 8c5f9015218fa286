/*
 * Converts values between our types and Bullet's, multiplying positions by Scale on the way in and
 * by InverseScale on the way out. It also stores our data in a collision object's user fields,
 * which queries read back to filter what they meet.
 */
#include "engine/physics/bullet_bridge.h"

#include <btBulletDynamicsCommon.h>

namespace BulletBridge {

btVector3 ToSolver(const Vec3& metres) { return {metres.x * Scale, metres.y * Scale, metres.z * Scale}; }
Vec3 FromSolver(const btVector3& solverUnits) {
    return {solverUnits.x() * InverseScale, solverUnits.y() * InverseScale, solverUnits.z() * InverseScale};
}
btVector3 ToSolverDirection(const Vec3& direction) { return {direction.x, direction.y, direction.z}; }
Vec3 FromSolverDirection(const btVector3& direction) { return {direction.x(), direction.y(), direction.z()}; }
btQuaternion ToSolver(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// Quat takes w first, while btQuaternion takes it last, so the order differs between the two
// directions.
Quat FromSolver(const btQuaternion& rotation) { return {rotation.w(), rotation.x(), rotation.y(), rotation.z()}; }
btTransform ToSolver(const Pose& pose) { return btTransform(ToSolver(pose.rotation), ToSolver(pose.position)); }
Pose FromSolver(const btTransform& transform) {
    return {FromSolver(transform.getOrigin()), FromSolver(transform.getRotation())};
}

}  // namespace BulletBridge

namespace BulletBridge {

// Each user field has one meaning here, and the readers below rely on it, so an object must be
// tagged before they are asked about it.
void Tag(btCollisionObject& object, ObjectKind kind, void* owner, int layer, bool trigger) {
    object.setUserPointer(owner);
    object.setUserIndex(static_cast<int>(kind));
    object.setUserIndex2(layer);
    object.setUserIndex3(trigger ? 1 : 0);
}

ObjectKind KindOf(const btCollisionObject& object) { return static_cast<ObjectKind>(object.getUserIndex()); }
int LayerOf(const btCollisionObject& object) { return object.getUserIndex2(); }
bool IsTrigger(const btCollisionObject& object) { return object.getUserIndex3() == 1; }

bool Passes(const btCollisionObject& object, const QueryFilter& filter) {
    // A trigger that is not ignored must still pass the layer test.
    if (IsTrigger(object) && filter.triggers == QueryTriggers::Ignore) return false;
    return filter.layers.Contains(LayerOf(object));
}

}  // namespace BulletBridge
