#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "platform/physics/tracked_collider.h"

/// One rigid thing in Bullet's world, with the shapes that it owns: a simulated body, or something that
/// scripts move and that simulated bodies have to put up with.
class Solid {
 public:
  /// A simulated body, with its mass spread evenly through `colliders`.
  Solid(Rigidbody& body, float mass, std::vector<const TrackedCollider*> colliders);
  /// A collider that follows its transform.
  explicit Solid(const TrackedCollider& collider);
  /// A kinematic body for joints to hold on to. It has no shape.
  explicit Solid(Rigidbody& body);

  static const Solid& Of(const btCollisionObject& object);
  /// True for a driven solid that moves in this step: one that stands still is put to sleep.
  static bool IsDrivenAndMoving(const btCollisionObject& object) {
    return object.isKinematicObject() && object.isActive();
  }

  /// The collider behind the shape index of a contact point.
  const TrackedCollider& ColliderAt(int index) const;

  /// Where the owner's origin is.
  RigidPose Pose() const;
  void SetPose(const RigidPose& pose);

  /// Sets the drag of a simulated body, and how readily it sleeps, for a step of `seconds`.
  void Damp(float seconds);
  /// Forgets how long it has lain in one place.
  void Stir() { _lingeredSeconds = 0; }

  /// Sets the course of a solid that is not simulated for this step, and the speed that others feel it at.
  void Drive(const Sweep& sweep);
  /// Puts it `share` of the way along its course.
  void Travel(float share);

  Rigidbody* const owner;  ///< Null for a collider on no body.
  btRigidBody rigid{0, nullptr, nullptr};
  RigidPose massFrame;  ///< Where `rigid` is on the owner: at the centre of mass.

 private:
  btCollisionShape* AddShape(const Volume& volume);
  void BeDriven(const RigidPose& pose);

  std::vector<const TrackedCollider*> _colliders;
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  /// Its tree of bounds lets a contact test skip the parts that are far from the other body.
  btCompoundShape _compound{true};
  RigidPose _from;
  RigidPose _to;
  RigidPose _reached;
  Vec3 _lingeringPlace = kZero;
  float _lingeredSeconds = 0;
};
