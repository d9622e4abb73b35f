#pragma once

#include <optional>

#include "platform/physics/rigid_pose.h"
#include "platform/scene/component.h"

/// What a push's vector stands for.
enum class ForceMode {
  Force,           ///< Newtons, for the length of one physics step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Newton seconds.
  VelocityChange,  ///< The same, whatever the mass.
};

/// Makes one body of the colliders on its object and below it, down to the next `Rigidbody`.
///
/// A kinematic body goes where its transform goes, and ignores every push. A simulated one moves its
/// transform, in world space, however its ancestors move; setting that transform puts the body there. The
/// longer a simulated body lingers in one place, the more it is damped: it does not rock, roll or twitch for
/// long.
class Rigidbody final : public Component {
 public:
  float mass = 1;             ///< Kilograms.
  float drag = 0;             ///< The rate at which speed is lost, per second.
  float angularDrag = 0.05f;  ///< The same for spin.

  bool IsKinematic() const { return _isKinematic; }
  /// A body that is let go starts from rest, and eases out of whatever it overlaps.
  void SetKinematic(bool isKinematic);

  bool UsesGravity() const { return _usesGravity; }
  void SetGravity(bool usesGravity);

  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  /// Radians a second about each world axis.
  Vec3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vec3 angularVelocity);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `origin`, as if that lay `lift` lower. The push fades to nothing at `radius`,
  /// unless that is 0.
  void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0,
                         ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Simulation;

  bool IsSimulated() const { return IsLive() && !_isKinematic; }
  float SafeMass() const;
  /// Sets one of the motion's vectors for a script.
  void Disturb(Vec3& motion, Vec3 value);
  RigidPose LocalPose() const;
  /// Takes the transform's pose if the body is new to the simulation or has been put somewhere else,
  /// which it also is when it `isCarried` by a body above it.
  void FollowScript(bool isCarried);
  /// Moves the transform `share` of the way through the last step.
  void Show(float share);

  bool _isKinematic = false;
  bool _usesGravity = true;
  bool _isDisturbed = false;  ///< A script has changed the motion since the last step.
  bool _wasPlaced = false;    ///< The last `FollowScript` took the transform's pose.
  Vec3 _velocity = kZero;
  Vec3 _angularVelocity = kZero;
  Vec3 _angularImpulse = kZero;  ///< Waits for the next step, which knows the body's inertia.
  RigidPose _pose;
  RigidPose _previousPose;
  std::optional<RigidPose> _shownLocalPose;  ///< What the body last left in its transform.
  RigidPose _shownPose;                      ///< Where `Show` last put it.
  std::uint64_t _shownVersion = 0;           ///< The world version of the transform just after that.
};
