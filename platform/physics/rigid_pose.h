#pragma once

#include "platform/math/vector.h"

class Transform;

/// A place and a heading, without scale.
struct RigidPose {
  /// Where `transform` is in the world.
  static RigidPose Of(const Transform& transform);
  /// The pose `share` of the way from `from` to `to`.
  static RigidPose Between(const RigidPose& from, const RigidPose& to, float share);

  Vec3 ToWorld(Vec3 localPoint) const { return position + rotation * localPoint; }
  Vec3 ToLocal(Vec3 worldPoint) const { return glm::conjugate(rotation) * (worldPoint - position); }
  RigidPose ToWorld(const RigidPose& local) const;
  RigidPose ToLocal(const RigidPose& world) const;

  /// The shortest turn to the heading of `other`: its axis, as long as its angle in radians.
  Vec3 TurnTo(const RigidPose& other) const;

  bool IsFinite() const { return ::IsFinite(position) && ::IsFinite(rotation); }
  bool operator==(const RigidPose&) const = default;

  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};
