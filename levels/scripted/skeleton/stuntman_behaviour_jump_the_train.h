#pragma once

#include "levels/scripted/skeleton/scripted_skeleton.h"

namespace ostaryn {

/// Runs the stunt of the train jump, in which the legs are posed, and announces its three moments so that a
/// `BaseClassForLevel` beside it can drive the scenery. He turns with the path only at full speed.
class StuntmanBehaviourJumpTheTrain : public Taluvex::ScriptedSkeleton {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  StuntmanBehaviourJumpTheTrain()
      : ScriptedSkeleton({.limbs = Taluvex::kBothLegs, .holdSeconds = 1.5f, .fadeSeconds = 1.25f}) {}

  // First sequence.
  Event<> _OnFirstSequence;  ///< Raised once, in the frame of the first tap.

  // Second sequence.
  Ref<UiRect> _UIButton;                   ///< The Continue button's rectangle, at scale 0 until it pops in.
  std::vector<Ref<SceneObject>> _hitBoxs;  ///< The handles of the legs, at scale 0 until they pop up.
  Taluvex::Colliders _ragdollCollider;     ///< Entry 0 is the body that the camera follows in a fall.
  Ref<VirtualCamera> _vCam1;
  Ref<VirtualCamera> _vCam2;
  Ref<VirtualCamera> _vCam3;
  float _speed = 0;  ///< Metres a second along the path.
  Ref<Path> _pathCreator;
  Ref<Button> _continueButton;
  // The objects that carry the limbs' IK constraints.
  Ref<SceneObject> _headObject;
  Ref<SceneObject> _leftHandObject;
  Ref<SceneObject> _rightHandObject;
  Ref<SceneObject> _leftLegObject;
  Ref<SceneObject> _rightLegObject;
  // The bones at the ends of the limbs.
  Ref<Transform> _head;
  Ref<Transform> _leftHand;
  Ref<Transform> _rightHand;
  Ref<Transform> _leftFoot;
  Ref<Transform> _rightFoot;

  /// The moments that it announces.
  enum class Moment {
    FirstSequence,   ///< The run begins.
    SecondSequence,  ///< The slow-down has begun.
    ThirdSequence,   ///< Continue has been clicked.
  };

  /// Has `method` called on `owner`, a pointer or a `Ref`, at every `moment` from now on. Only the controller
  /// itself announces them.
  template <class Owner, class Method>
  void Subscribe(Moment moment, Owner owner, Method method) {
    EventAt(moment).Add(owner, method);
  }
  /// Takes back one `Subscribe` of this method on this owner.
  template <class Method>
  void Unsubscribe(Moment moment, Ref<Referable> owner, Method method) {
    EventAt(moment).Remove(owner, method);
  }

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
  Stage StageFields() final;
  Taluvex::RigFields BodyFields() final;

 private:
  Event<>& EventAt(Moment moment);
  void UpdateDistance(float pathSpeed) override;
  void AnimateWeight(float weight) override;
  void PlayCelebration() override;

  Event<> OnFirstSequenceEvent;
  Event<> OnSecondSequenceEvent;
  Event<> OnThirdSequenceEvent;
};

}  // namespace ostaryn
