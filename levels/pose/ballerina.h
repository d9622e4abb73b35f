#pragma once

#include <vector>

#include "levels/pose/skeleton/pose_stunt.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman leaps between two kicking ballerinas, who then glide off and leave the stage to a second
/// pair. The level is its own rig, and his animator's bools are "idle", "Run", "Jump" and "Celebrate".
class LevelBallerina final : public PoseStunt, public Rig {
 public:
  LevelBallerina() : PoseStunt({.slowSeconds = 3, .jointDelay = 2.25f, .limbs = kAllLimbs}) {}

  Ref<VirtualCamera> vCam4;  ///< Films the landing.
  Ref<ParticleSystem> hitParticle;
  /// Entries 0 and 1 are the kickers; 2 and 3 are the dancers who come on with Continue.
  std::vector<Ref<Transform>> ballerinaTransform;
  std::vector<Ref<Animator>> ballerinaAnimator;  ///< In the same order.
  float ballerinaDelay = 0;                      ///< Seconds of real time from the start to the kicks.

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  void ActiveRun() override;
  /// Ends every tween, but not the run: his parent may travel on without him.
  void RagdollControl(bool activate) override;

 private:
  const Rig& Body() const override { return *this; }
  void SlowDownAnimation(float pace) override;
  /// Does not stop the run, so the path should end at the finish.
  void PlayCelebration() override;

  void BallerinaKick();
  void DeactiveBallerina();
  void NPC_Blend();
  void SetKickersPace(float first, float second);
};

}  // namespace Taluvex
