#pragma once

#include <optional>

#include "platform/physics/rigid_pose.h"

/// A box along the world's axes.
struct Bounds {
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Overlaps(const Bounds& other) const {
    return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
           min.y <= other.max.y && other.min.y <= max.y;
  }

  Vec3 min = kZero;
  Vec3 max = kZero;
};

/// The space that a collider fills: every point within `radius` of a box, its core.
///
/// A box has no radius, a capsule's core is a line, and a sphere's is a point.
struct Volume {
  /// True when it has shrunk to nothing, or is nowhere.
  bool IsEmpty() const;
  /// The distance from its centre to its farthest point.
  float Reach() const { return glm::length(halfCore) + radius; }
  Bounds WorldBounds() const;

  /// `point` itself when that is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// How far a ray with a unit `direction` goes to the surface; nothing when it misses or starts inside.
  std::optional<float> RayDistance(Vec3 origin, Vec3 direction) const;
  bool Overlaps(const Volume& other) const;

  RigidPose pose;
  Vec3 halfCore = kZero;
  float radius = 0;
};
