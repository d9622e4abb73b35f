#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace Taluvex {

/// The stuntman jumps, rolls and ends up at a bather's shower. Only his run is stopped for the pose: his
/// animation plays on.
class LevelFiveTest final : public ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 0.5f;  ///< From the stunt point to the standstill.

  LevelFiveTest() : ScriptedStunt({.limbs = kAllLimbs, .holdSeconds = 0.5f, .fadeSeconds = 2}) {}

  Ref<Animator> showerGirlAnimator;
  Ref<VirtualCamera> vCam4;  ///< Films the celebration.

  /// The jump, at full speed.
  void SecondSequence() override;
  void RollAnimation();
  /// Stops him, and shows the handles at once.
  void JointSequence();
  void ThirdSequence() override;
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// Lets his forearms slip through things, and pushes a fallen body along the obstacle's right axis.
  /// It needs nine `colliders`.
  void ApplyForce(float force) override;

 private:
  void HideHandle(SceneObject& hitBox) override { hitBox.SetActive(false); }
  void PlayCelebration() override { StartRoutine(CelebrateAsync()); }
  Routine CelebrateAsync();
};

}  // namespace Taluvex
