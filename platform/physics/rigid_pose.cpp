/*
 * Turns poses between world and local space, blends them and measures the turn between two
 * headings.
 */
#include "platform/physics/rigid_pose.h"

#include "platform/math/scalar.h"
#include "platform/scene/transform.h"

RigidPose RigidPose::Of(const Transform& transform) {
  return {transform.Position(), transform.Rotation()};
}

RigidPose RigidPose::Between(const RigidPose& from, const RigidPose& to, float share) {
  // Returning `to` untouched keeps it exact to the bit, with no rounding from the blend.
  if (share >= 1 || from == to) return to;
  return {Lerp(from.position, to.position, share),
          glm::normalize(glm::slerp(from.rotation, to.rotation, share))};
}

RigidPose RigidPose::ToWorld(const RigidPose& local) const {
  return {ToWorld(local.position), rotation * local.rotation};
}

RigidPose RigidPose::ToLocal(const RigidPose& world) const {
  return {ToLocal(world.position), glm::conjugate(rotation) * world.rotation};
}

Vec3 RigidPose::TurnTo(const RigidPose& other) const {
  const Quat turn = other.rotation * glm::conjugate(rotation);
  const Vec3 imaginary{turn.x, turn.y, turn.z};
  // A quaternion and its negative are the same heading, so `w` may be negative. A turn of 270
  // degrees has w = -0.71 and comes out as 90 degrees, which `copysign` makes -90 about the same
  // axis.
  const float angle = 2 * std::atan2(glm::length(imaginary), std::abs(turn.w));
  return Normalized(imaginary) * std::copysign(angle, turn.w);
}
