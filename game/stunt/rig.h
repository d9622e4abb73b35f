#pragma once

#include <span>
#include <vector>

#include "game/stunt/ragdoll.h"
#include "platform/animation/ik_constraint.h"

namespace Taluvex {

enum class Limb { LeftLeg, RightLeg, LeftArm, RightArm, Head };

using Limbs = std::vector<Limb>;

inline const Limbs kBothLegs{Limb::LeftLeg, Limb::RightLeg};
inline const Limbs kLegsAndHead{Limb::LeftLeg, Limb::RightLeg, Limb::Head};
inline const Limbs kArmsAndLegs{Limb::LeftLeg, Limb::RightLeg, Limb::LeftArm, Limb::RightArm};
inline const Limbs kAllLimbs{Limb::LeftLeg, Limb::RightLeg, Limb::LeftArm, Limb::RightArm, Limb::Head};

/// What a level script knows of a figure's body: the parts that are posed and the parts that fall.
/// A scene need only fill in the limbs that its level uses.
struct Rig {
  // The objects that carry the limbs' IK constraints.
  Ref<SceneObject> leftLegObject;
  Ref<SceneObject> rightLegObject;
  Ref<SceneObject> leftArmObject;
  Ref<SceneObject> rightArmObject;
  Ref<SceneObject> headObject;

  // The bones at the ends of the limbs.
  Ref<Transform> leftFoot;
  Ref<Transform> rightFoot;
  Ref<Transform> leftHand;
  Ref<Transform> rightHand;
  Ref<Transform> head;

  std::vector<Ref<SceneObject>>
      hitBoxs;          ///< The handles that the player drags, at scale 0 until they pop up.
  Colliders colliders;  ///< The ragdoll; entry 0 is the body that is pushed.

  IkConstraint& Constraint(Limb limb) const;
  Transform& Bone(Limb limb) const;

  /// Puts the IK targets where the limbs are now, so that raising their weights moves nothing.
  void MoveTargetsToBones(std::span<const Limb> limbs) const;
  void SetWeights(std::span<const Limb> limbs, float weight) const;
};

/// The part of a handle that the player sees: the first child of its first child.
SceneObject& MarkerOf(const Transform& hitBox);

}  // namespace Taluvex
