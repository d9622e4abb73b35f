#pragma once

#include <cstring>
#include <type_traits>

#include "platform/math/vector.h"

class Transform;

/// Equal to the bit, which tells -0 from 0: what is worked out from the one comes out the same from the
/// other.
template <class T>
bool IsIdentical(const T& first, const T& second) {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) == alignof(float),
                "only for types made of floats");
  return std::memcmp(&first, &second, sizeof(T)) == 0;
}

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
