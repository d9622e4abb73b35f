#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// A car flips over towards the stuntman, who ducks under it without breaking his stride.
class LevelCarFlipDodge final : public BaseClassCorvel {
 public:
  LevelCarFlipDodge() : BaseClassCorvel({.limbs = {Limb::Head}}) {}

  Ref<ParticleSystem> hitParticle;
  /// Plays throughout, with its emission off until the car digs in. Its parent is kept under the car.
  Ref<ParticleSystem> dustParticle;
  Ref<ParticleSystem> rockParticle;  ///< Switched with the dust.
  Ref<ParticleSystem> burnParticle;
  Ref<Transform> carTransform;  ///< Its first child leads the dust.
  Ref<Animator> carAnimator;    ///< Plays "car1" from the start of the run, and "car2" from Continue.

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  /// The end of the dodge: hands over to `vCam3` and stops the run, which only a resume that is still playing
  /// takes up again.
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// Up and back, by `force` metres a second each.
  void ApplyForce(float force) override;

  void OnFrame() override;

 private:
  void PlayParticle() { SetEmission(true); }
  void StopParticle() { SetEmission(false); }
  void SetEmission(bool isOn);
  void SlowDownAnimation(float pace) override;

  bool _secondDone = false;
};

}  // namespace Taluvex
