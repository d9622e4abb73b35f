#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace ostaryn {

/// Runs the stunt of the train jump, in which the legs are posed, and announces its three moments so that a
/// `BaseClassForLevel` beside it can drive the scenery. He turns with the path only at full speed.
class StuntmanBehaviourJumpTheTrain : public Taluvex::ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  StuntmanBehaviourJumpTheTrain()
      : ScriptedStunt({.limbs = Taluvex::kBothLegs, .holdSeconds = 1.5f, .fadeSeconds = 1.25f}) {}

  Event<> OnFirstSequenceEvent;   ///< The run begins.
  Event<> OnSecondSequenceEvent;  ///< The slow-down has begun.
  Event<> OnThirdSequenceEvent;   ///< Continue has been clicked.

  // This controller's names for the skeleton's fields.
  Event<>& _OnFirstSequence = OnFirstSequence;
  Ref<UiRect>& _UIButton = uiButton;
  std::vector<Ref<SceneObject>>& _hitBoxs = hitBoxs;
  Taluvex::Colliders& _ragdollCollider = colliders;
  Ref<VirtualCamera>& _vCam1 = vCam1;
  Ref<VirtualCamera>& _vCam2 = vCam2;
  Ref<VirtualCamera>& _vCam3 = vCam3;
  float& _speed = speed;
  Ref<Path>& _pathCreator = pathCreator;
  Ref<Button>& _continueButton = continueButton;
  Ref<SceneObject>& _headObject = headObject;
  Ref<SceneObject>& _leftHandObject = leftArmObject;
  Ref<SceneObject>& _rightHandObject = rightArmObject;
  Ref<SceneObject>& _leftLegObject = leftLegObject;
  Ref<SceneObject>& _rightLegObject = rightLegObject;
  Ref<Transform>& _head = head;
  Ref<Transform>& _leftHand = leftHand;
  Ref<Transform>& _rightHand = rightHand;
  Ref<Transform>& _leftFoot = leftFoot;
  Ref<Transform>& _rightFoot = rightFoot;

  /// Known from the first frame on.
  Ref<Animator> AnimatorReference() const { return animator; }

  void FirstSequence() override;
  void SecondSequence() override;
  void ThirdSequence() override;
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// Makes `_vCam1`, `_vCam2` or `_vCam3` live, for 0, 1 or 2. Any other index changes nothing.
  void SwitchCamera(int cameraIndex);
  /// Takes the animator's "Blend" back to 0.
  void DelayedBlend() { BlendOut(); }

 private:
  void UpdateDistance(float pathSpeed) override;
  void AnimateWeight(float weight) override;
  void PlayCelebration() override;
};

}  // namespace ostaryn
