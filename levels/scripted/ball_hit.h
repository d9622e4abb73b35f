#pragma once

#include "levels/scripted/skeleton/mid_air_stunt.h"

namespace Taluvex {

/// The stuntman slides off a ramp to head a ball. Only his head is posed, and he goes on faster than he came.
class Level14 final : public MidAirStunt {
 public:
  Level14() : MidAirStunt({.limbs = {Limb::Head}, .holdSeconds = 1.5f, .fadeSeconds = 2}) {}

  float slowdownWaitTime = 1.75f;  ///< Seconds that the slow-down takes.

  void FirstSequence() override;
  void SecondSequence() override;
  void ThirdSequence() override;
  /// The landing.
  void ActiveRun() override;
  /// Pushes him along the obstacle's right axis.
  void ApplyForce(float force) override;
  /// Starts the celebration's animation without ending the level.
  void CelebrateAnimationCall();

 private:
  void PlayCelebration() override;
  float RunOnSpeed() override;
};

}  // namespace Taluvex
