#pragma once

#include "platform/animation/ik_constraint.h"

/// The constraint of a spine: the bones from `root` down to `tip` lean in one curve towards the target, by up
/// to a right angle.
///
/// A spine cannot shorten, so for a target that is nearer than its length it bows until the tip is level
/// with the target: towards the side that the target is on, or else along the forward axis of `root`.
class ChainIk final : public IkConstraint {
 public:
  Ref<Transform> root;
  Ref<Transform> tip;  ///< A descendant of `root`.

  float curl = 0.25f;  ///< The share of the lean that each later joint adds.

  std::vector<Ref<Transform>> Joints() const override;

 private:
  void Solve(Vec3 goal) override;
};
