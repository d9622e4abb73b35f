/*
 * Carries vectors and poses to Bullet's types and back, component by component, with no scaling or
 * swap of axes. Bullet's quaternion takes w last and `Quat` takes it first, so the orders differ.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/rigid_pose.h"

inline btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
  const Quat& rotation = pose.rotation;
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
  const btQuaternion rotation = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}
