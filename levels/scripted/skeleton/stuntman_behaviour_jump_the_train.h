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
  /// Makes `vCam1`, `vCam2` or `vCam3` live, for 0, 1 or 2. Any other index changes nothing.
  void SwitchCamera(int cameraIndex);
  /// Takes the animator's "Blend" back to 0.
  void DelayedBlend() { BlendOut(); }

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
