#pragma once

#include "game/stunt/with_stage.h"
#include "levels/scripted/skeleton/scripted_skeleton.h"

namespace Taluvex {

/// The base of a scripted level: the skeleton, with the fields that the level's scene sets. The levels call
/// the hand bones `leftArm` and `rightArm`.
class ScriptedStunt : public WithStage<ScriptedSkeleton> {
 public:
  // The objects that carry the limbs' IK constraints.
  Ref<SceneObject> leftLegObject;
  Ref<SceneObject> rightLegObject;
  Ref<SceneObject> leftArmObject;
  Ref<SceneObject> rightArmObject;
  Ref<SceneObject> headObject;

  // The bones at the ends of the limbs.
  Ref<Transform> leftFoot;
  Ref<Transform> rightFoot;
  Ref<Transform> leftArm;
  Ref<Transform> rightArm;
  Ref<Transform> head;

  std::vector<Ref<SceneObject>>
      hitBoxs;          ///< The handles that the player drags, at scale 0 until they pop up.
  Colliders colliders;  ///< The ragdoll; entry 0 is the body that is pushed.

  RigFields BodyFields() final {
    return {leftLegObject, rightLegObject, leftArmObject, rightArmObject, headObject, leftFoot,
            rightFoot,     leftArm,        rightArm,      head,           hitBoxs,    colliders};
  }

 protected:
  using WithStage::WithStage;
};

}  // namespace Taluvex
