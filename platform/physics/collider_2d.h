#pragma once

#include <vector>

#include "platform/engine/event.h"
#include "platform/physics/volume.h"
#include "platform/scene/component.h"

/// A shape in the world's x-y plane, for triggers and ray casts. It follows its object's scale and its turn
/// about z, ignores depth, and never meets a 3D collider. It is absent while disabled or at scale 0.
class Collider2D : public Component {
 public:
  Vec2 offset{0};          ///< In the object's own space.
  bool isTrigger = false;  ///< In each physics step it notices the colliders of other objects.

  /// Raised on a trigger with the other collider. One that is switched off or destroyed gives no exit.
  Event<Collider2D&> triggerEntered;
  Event<Collider2D&> triggerExited;

  /// A solid whose cut at z = 0 is the shape.
  Volume WorldVolume() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnPhysicsStep() final;

 private:
  /// The collider's measures at that scale of its object; the pose is left out.
  virtual Volume ShapeAt(Vec2 scale) const = 0;

  std::vector<Ref<Collider2D>> FindOverlapping() const;

  std::vector<Ref<Collider2D>> _inside;
};

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = Vec2(1)) : size(size) {}

  Vec2 size;

 private:
  Volume ShapeAt(Vec2 scale) const override;
};

/// It stays round: the larger of the two scales counts.
class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius(radius) {}

  float radius;

 private:
  Volume ShapeAt(Vec2 scale) const override;
};
