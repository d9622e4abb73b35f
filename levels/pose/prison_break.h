#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman slides under a closing prison gate. If it catches him, it pounds him for ever.
class LevelPrisonBreak final : public BaseClassCorvel {
 public:
  static constexpr float kClosedHeight = 2;  ///< The world y at which the gate comes to rest.

  LevelPrisonBreak() : BaseClassCorvel({.limbs = kBothLegs, .holdSeconds = 1}) {}

  Ref<ParticleSystem> hitParticle;
  Ref<Transform> gateTransform;
  float gateDuration = 0;  ///< Seconds that the gate takes to close at full pace.

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// One blow of the gate, which jolts every part of the body upwards.
  void Force();

 private:
  void GateMove();
  void Slide();
  void PoundForEver();
  void SlowDownAnimation(float pace) override;
  /// He is not stopped: the end of the path does that.
  void PlayCelebration() override;

  Tween _gateMover;
};

}  // namespace Taluvex
