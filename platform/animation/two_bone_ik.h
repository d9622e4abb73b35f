#pragma once

#include "platform/animation/ik_constraint.h"

/// The constraint of an arm or a leg: a ball joint, then a hinge that bends one way only.
/// The limb must be straight when `mid` has no local rotation.
class TwoBoneIk final : public IkConstraint {
 public:
  Ref<Transform> root;  ///< The shoulder or the hip.
  Ref<Transform> mid;   ///< The elbow or the knee.
  Ref<Transform> tip;   ///< The hand or the foot.

  Vec3 hingeAxis = kRight;  ///< Local to `mid`; a positive turn about it bends the limb.
  float maxBend = 150;
  /// The middle of the directions that the limb can point in, as seen from the parent of `root`. The limb is
  /// swung by way of it, which decides where the hinge ends up; only its opposite has no sure answer.
  Vec3 easyDirection = kDown;

  std::vector<Ref<Transform>> Joints() const override { return {root, mid}; }

 private:
  void Solve(Vec3 goal) override;
  float BendToSpan(float distance) const;
};
