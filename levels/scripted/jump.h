#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace Taluvex {

/// The first stunt: a long, slow jump in which the legs are posed, with the hint that teaches how.
class LevelOneTest final : public ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 3.5f;  ///< From the stunt point to the standstill.

  LevelOneTest() : ScriptedStunt({.limbs = kBothLegs, .holdSeconds = 0.5f, .fadeSeconds = 2}) {}

  void SecondSequence() override;
  void ActivateJoints() override;
  void ThirdSequence() override;
  void ActiveRun() override;
  void RagdollControl(bool activate) override;

 private:
  void HideHandle(SceneObject& hitBox) override;
  void DelayedCall() override;
  void PlayCelebration() override;
};

}  // namespace Taluvex
