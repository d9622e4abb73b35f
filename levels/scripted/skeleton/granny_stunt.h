#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"
#include "platform/cameras/target_group.h"

namespace Taluvex {

/// A stunt past a granny, who slams from the first tap on, is slowed with him, and gloats if he falls.
/// The arms and legs are posed, and the slow-down and the fall each happen only once.
class GrannyStunt : public ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  Ref<Animator> grannyAnimator;
  Ref<TargetGroup> successTarget;  ///< What the camera takes in after a fall.

  void SecondSequence() final;
  void RagdollControl(bool activate) final;

 protected:
  GrannyStunt() : ScriptedStunt({.limbs = kArmsAndLegs, .holdSeconds = 1, .fadeSeconds = 1.5f}) {}

  /// Sets the stunt's animation and cameras.
  virtual void BeginStunt() = 0;
  /// What a fall changes in the scene, besides him and her.
  virtual void StageFall() = 0;
  /// Hears the slow-down's pace.
  virtual void SlowGranny(float pace) { grannyAnimator->speed = pace; }

  /// Ends her slamming and sets the bool `animation`.
  void StopSlamming(std::string_view animation);
  /// Reports the level complete and turns `vCam1` to the stuntman himself.
  void CompleteLevelOnHim();

 private:
  void OnFirstTap() final;

  bool _isCalledOnce = false;
};

}  // namespace Taluvex
