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

struct RigFields;

/// What a level script knows of a figure's body: the parts that are posed and the parts that fall, under the
/// names that shared code gives them. A scene need only fill in the limbs that its level uses.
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

  /// Its own fields, as those of any rig are reached.
  RigFields Fields();
};

/// The fields of a rig, wherever they are held and whatever the holder's class calls them, under the names
/// of `Rig`. Made for the moment that it is used.
struct RigFields {
  Ref<SceneObject>& leftLegObject;
  Ref<SceneObject>& rightLegObject;
  Ref<SceneObject>& leftArmObject;
  Ref<SceneObject>& rightArmObject;
  Ref<SceneObject>& headObject;
  Ref<Transform>& leftFoot;
  Ref<Transform>& rightFoot;
  Ref<Transform>& leftHand;
  Ref<Transform>& rightHand;
  Ref<Transform>& head;
  std::vector<Ref<SceneObject>>& hitBoxs;
  Colliders& colliders;

  /// Copies what the fields of `other` hold into these, as assigning a tie of references does.
  const RigFields& operator=(const RigFields& other) const;
  /// What they hold now.
  operator Rig() const;
};

/// The part of a handle that the player sees: the first child of its first child.
SceneObject& MarkerOf(const Transform& hitBox);

}  // namespace Taluvex
