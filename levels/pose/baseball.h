#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// A girl catches the ball and tries to tag the stuntman, who dodges with his head alone. She is sad when he
/// gets away and happy when he falls.
class LevelBaseballDodge final : public BaseClassCorvel {
 public:
  LevelBaseballDodge() : BaseClassCorvel({.limbs = {Limb::Head}, .resumeSeconds = 1}) {}

  Ref<VirtualCamera> vCam4;  ///< Films him running off.
  Ref<ParticleSystem> hitParticle;
  Ref<Animator> girlAnimator;  ///< Has the states "catch" and "touch", and the bools "sad" and "happy".

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// An impulse of `force` newton seconds along world x.
  void ApplyForce(float force) override;

 private:
  void SlowDownAnimation(float pace) override;
  /// The head's handle is the one that is not turned.
  void FaceCamera(Limb limb) override;

  bool play2ndOnce = false;
  bool play3rdOnce = false;
};

}  // namespace Taluvex
