#pragma once

#include <optional>

#include "platform/physics/rigidbody.h"

/// Pins its object's body to another body, with which it then does not collide.
///
/// Angles count from the pose that the two have when the joint is created, and the fields are set before
/// that. A body that is let go beyond the limits eases back within them.
class Joint : public Component {
 public:
  /// How far the body may turn, in degrees.
  struct Limits {
    Vec3 coneCenter;  ///< The direction about which `axis` may swing.
    float swing;
    float minTwist;
    float maxTwist;
  };

  Ref<Rigidbody> connectedBody;  ///< Empty pins the body to the world.
  Vec3 anchor = kZero;           ///< The pivot, in the object's own space.
  Vec3 axis = kRight;            ///< In the object's own space.
  float friction = 0.15f;        ///< The torque that resists turning, in newton metres for each kilogram.

  void OnCreate() final;
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Simulation;

  virtual Limits TurnLimits() const = 0;

  // The pivot as each side sees it, with the axis as its forward direction. Positions are before scaling.
  RigidPose _ownFrame;
  RigidPose _connectedFrame;
  bool _isPinnedToWorld = false;  ///< Tells a joint that never had a connected body from one that lost it.
};

/// A knee or an elbow: the body turns by `AngleAxis(angle, axis)` and in no other way.
class HingeJoint final : public Joint {
 public:
  float minAngle = -180;
  float maxAngle = 180;

 private:
  Limits TurnLimits() const override { return {axis, 0, minAngle, maxAngle}; }
};

/// A hip, a shoulder or a neck: `axis`, which runs along the limb, swings within a cone and twists a little.
class ConeTwistJoint final : public Joint {
 public:
  std::optional<Vec3> coneCenter;  ///< The middle of the cone, in the object's own space; `axis` if left out.
  float swingLimit = 45;           ///< From the middle of the cone to its side.
  float twistLimit = 20;           ///< Either way.

 private:
  Limits TurnLimits() const override {
    return {coneCenter.value_or(axis), swingLimit, -twistLimit, twistLimit};
  }
};
