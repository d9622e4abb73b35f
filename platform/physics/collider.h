#pragma once

#include <cstdint>

#include "platform/physics/volume.h"
#include "platform/scene/component.h"

class Rigidbody;

/// The shape of an object for physics. It follows the object's transform and scale, and is absent while it is
/// disabled or at scale 0.
///
/// A solid collider stops simulated bodies, and shoves them when it is moved. A trigger stops nothing: it
/// notices the colliders that are attached to a `Rigidbody`, kinematic or not, except those of its own figure
/// (all that hangs under one topmost body). Both sides hear of a contact, on the live components of the
/// collider's object and of its body's object. A collider that is switched off or destroyed gives no exit.
class Collider : public Component {
 public:
  Vec3 center = kZero;    ///< In the object's own space.
  float friction = 0.6f;  ///< A contact has the mean of its two colliders' values.
  float bounce = 0;       ///< The share of speed that an impact gives back; the higher of the two counts.

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

  /// The nearest body on the object or above it, whether or not the collider is enabled.
  Ref<Rigidbody> AttachedBody() const;

  Volume WorldVolume() const;
  Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
  /// `point` itself when that is inside.
  Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

  void OnEnable() final;
  void OnDisable() final;

 private:
  /// Where the transform put the collider when it was last asked, and what that came from.
  struct Placement {
    std::uint64_t worldVersion = 0;
    Vec3 center = kZero;
    Vec3 scale = kZero;
    RigidPose pose;
  };

  /// The collider's measures at that scale of its object; the pose is left out.
  virtual Volume ShapeAt(Vec3 scale) const = 0;

  bool _isTrigger = false;
  mutable Placement _placement;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne) : size(size) {}

  Vec3 size;

 private:
  Volume ShapeAt(Vec3 scale) const override;
};

/// It stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

  float radius;

 private:
  Volume ShapeAt(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Axis axis = Axis::Y)
      : radius(radius), height(height), axis(axis) {}

  float radius;
  float height;  ///< From tip to tip.
  Axis axis;

 private:
  Volume ShapeAt(Vec3 scale) const override;
};

/// A contact between two solid colliders, at least one of them on a simulated body, as one side hears of it.
struct Collision {
  Ref<Collider> collider;  ///< The other side.
  Ref<Rigidbody> body;     ///< The other side's body, if it has one.

  // These three describe the impact, also on exit.

  Vec3 point = kZero;
  Vec3 normal = kZero;            ///< Away from the other side.
  Vec3 relativeVelocity = kZero;  ///< The other side's velocity minus the own one.
};
