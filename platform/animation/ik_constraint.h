#pragma once

#include <vector>

#include "platform/scene/component.h"

/// Bends a run of bones so that its tip goes to a target, on top of the animated pose.
///
/// It sits anywhere below an `Animator`, which finds it in its first frame and applies its constraints in the
/// order of the hierarchy. The result depends on the pose and the target's position alone, never on earlier
/// frames, and a target that is on the tip changes nothing.
class IkConstraint : public Component {
 public:
  Ref<Transform> target;
  float weight = 1;  ///< From 0, the animated pose, to 1, the solved one.

  /// The bones that it turns, from the root down.
  virtual std::vector<Ref<Transform>> Joints() const = 0;

  /// For the animator, once the animated pose is written.
  void Apply();

 protected:
  /// Turns the joints as for a weight of 1.
  virtual void Solve(Vec3 goal) = 0;
};
