#pragma once

#include "levels/scripted/skeleton/mid_air_stunt.h"

namespace Taluvex {

/// A jump past an obstacle, in which the legs and the head are posed and keep their pose for long.
/// Continue leaves the camera alone: the scene calls `CameraMove` when it is time.
class LevelEight final : public MidAirStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  LevelEight() : MidAirStunt({.limbs = kLegsAndHead, .holdSeconds = 2, .fadeSeconds = 2}) {}

  void SecondSequence() override;
  void ThirdSequence() override;
  /// The landing.
  void ActiveRun() override;

 private:
  void PlayCelebration() override;
};

}  // namespace Taluvex
