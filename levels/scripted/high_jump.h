#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace Taluvex {

/// A jump in which the legs and the head are posed, and whose animation comes back with the run.
class LevelTwoTest final : public ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  LevelTwoTest() : ScriptedStunt({.limbs = kLegsAndHead, .holdSeconds = 0.85f, .fadeSeconds = 1.5f}) {}

  void SecondSequence() override;
  void ThirdSequence() override;
  /// The landing.
  void ActiveRun() override;

 private:
  void PlayCelebration() override;
};

}  // namespace Taluvex
