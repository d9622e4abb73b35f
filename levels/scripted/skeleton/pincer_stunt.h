#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace Taluvex {

/// A jump between two hazards that close in on each other along the world z axis, and freeze with him.
///
/// A fall ends no tween: the hazards carry on until the level is failed.
class PincerStunt : public ScriptedStunt {
 public:
  /// From the jump to the standstill of the hazards and of his animation; his run's is the level's.
  static constexpr float kHazardsSlowDownSeconds = 1.5f;

  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// Pushes him along the obstacle's up axis, and by a random few metres a second towards -x.
  void ApplyForce(float force) override;

 protected:
  /// How the level goes into slow motion.
  struct Approach {
    float coastSeconds;
    float zoomFrom;  ///< `vCam1`'s distance.
    float zoomTo;
    Ease zoomEase;
  };

  explicit PincerStunt(Limbs limbs)
      : ScriptedStunt({.limbs = std::move(limbs), .holdSeconds = 1.5f, .fadeSeconds = 1.5f}) {}

  void ThirdSequence() override;
  /// What becomes of the hazards, 1.25 s after Continue.
  virtual void DelayedBlend() = 0;
  void PlayCelebration() override;
  void DelayedFail() override;

  /// Sets a hazard off towards `z` at an even pace.
  static Tween CloseIn(Ref<Transform> hazard, float z, float seconds);
  /// He jumps, and slows to a standstill with whatever `hazards` drives.
  void JumpIn(const Approach& approach, PaceListener hazards);

 private:
  void UpdateDistance(float pathSpeed) final;
};

}  // namespace Taluvex
