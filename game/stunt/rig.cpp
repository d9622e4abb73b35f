#include "game/stunt/rig.h"

#include <array>

namespace Taluvex {

IkConstraint& Rig::Constraint(Limb limb) const {
  const std::array carriers{leftLegObject, rightLegObject, leftArmObject, rightArmObject, headObject};
  return *carriers.at(static_cast<int>(limb))->Get<IkConstraint>();
}

Transform& Rig::Bone(Limb limb) const {
  return *std::array{leftFoot, rightFoot, leftHand, rightHand, head}.at(static_cast<int>(limb));
}

void Rig::MoveTargetsToBones(std::span<const Limb> limbs) const {
  for (const Limb limb : limbs) Constraint(limb).target->SetPosition(Bone(limb).Position());
}

void Rig::SetWeights(std::span<const Limb> limbs, float weight) const {
  for (const Limb limb : limbs) Constraint(limb).weight = weight;
}

SceneObject& MarkerOf(const Transform& hitBox) {
  return hitBox.Child(0).Child(0).object();
}

}  // namespace Taluvex
