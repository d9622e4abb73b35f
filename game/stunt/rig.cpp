/*
 * Looks up a figure's IK constraints and bones by limb, and copies whole rigs between holders that
 * name their fields differently. The copying goes through RigFields, whose members are references,
 * so assigning to one writes into the rig behind it.
 */
#include "game/stunt/rig.h"

#include <array>
#include <tuple>

namespace Taluvex {
namespace {

/// The fields that a `RigFields` stands for, as one value.
auto Tie(const RigFields& fields) {
  return std::tie(fields.leftLegObject, fields.rightLegObject, fields.leftArmObject, fields.rightArmObject,
                  fields.headObject, fields.leftFoot, fields.rightFoot, fields.leftHand, fields.rightHand,
                  fields.head, fields.hitBoxs, fields.colliders);
}

}  // namespace

IkConstraint& Rig::Constraint(Limb limb) const {
  // The order has to follow the enum Limb, whose value is the index: RightArm is 3 and picks
  // rightArmObject. The same holds for the list in Bone. The entry asked for must be filled in, as
  // it is dereferenced unchecked.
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

RigFields Rig::Fields() {
  // Filled by position, so the order must match the declaration of RigFields; two swapped fields
  // of the same type would still compile.
  return {leftLegObject, rightLegObject, leftArmObject, rightArmObject, headObject, leftFoot,
          rightFoot,     leftHand,       rightHand,     head,           hitBoxs,    colliders};
}

const RigFields& RigFields::operator=(const RigFields& other) const {
  Tie(*this) = Tie(other);
  return *this;
}

RigFields::operator Rig() const {
  Rig rig;
  // Writes through the temporary's references into the local rig, which then keeps its own values
  // when the source changes later.
  rig.Fields() = *this;
  return rig;
}

SceneObject& MarkerOf(const Transform& hitBox) {
  return hitBox.Child(0).Child(0).object();
}

}  // namespace Taluvex
