#pragma once

#include "levels/scripted/skeleton/pincer_stunt.h"
#include "levels/scripted/skeleton/wheels.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman jumps between two trucks a moment before they meet head on, at z = 0.
///
/// Once he has celebrated, the run, the stunt, Continue and the celebration do nothing more.
class LevelSix final : public PincerStunt {
 public:
  static constexpr float kSlowDownSeconds = 2;  ///< From the stunt point to the standstill.

  Ref<ParticleSystem> explosionParticle;
  // The crash tips the trucks about these unturned transforms, so they belong at their noses.
  Ref<Transform> truckTransOne;  ///< Comes from -z.
  Ref<Transform> truckTransTwo;
  float truckDuration = 4;  ///< Seconds that each drive takes at full pace.
  Wheels wheels;

  LevelSix() : PincerStunt({Limb::RightArm, Limb::LeftArm, Limb::RightLeg, Limb::LeftLeg}) {}

  void FirstSequence() override;
  void RotateWheels() { SpinWheels(wheels); }
  void SecondSequence() override;

 private:
  void ThirdSequence() override;
  void DelayedBlend() override;
  void PlayCelebration() override;
  void DelayedFail() override;

  void TruckSpeed(float pace);
  void DropSequence();
  /// Sets off the explosion after `delay` milliseconds.
  void SlideFinished(int delay);
  Routine SlideFinishedAsync(int delay);

  Tween _truckOneMover;
  Tween _truckTwoMover;
  bool _isSucceed = false;
};

}  // namespace Taluvex
