/*
 * Blends a solved bend into the animated pose: the animated local rotations are kept, Solve
 * overwrites them, and each joint ends up between the two by the weight.
 */
#include "platform/animation/ik_constraint.h"

#include "platform/math/scalar.h"

void IkConstraint::Apply() {
  const float share = Clamp01(weight);
  if (share == 0 || !IsLive() || !target || !IsFinite(target->Position())) return;

  const std::vector<Ref<Transform>> joints = Joints();
  std::vector<Quat> animated;
  for (const Ref<Transform>& joint : joints) animated.push_back(joint->LocalRotation());

  Solve(target->Position());

  for (std::size_t index = 0; index < joints.size(); ++index) {
    const Quat mixed = glm::normalize(glm::slerp(animated[index], joints[index]->LocalRotation(), share));
    // A result that is not finite leaves the joint as animated.
    joints[index]->SetLocalRotation(IsFinite(mixed) ? mixed : animated[index]);
  }
}
