#pragma once

#include "levels/scripted/skeleton/granny_stunt.h"

namespace Taluvex {

/// The stuntman turns with his path to run along a wall, over a granny who comes marching up the street.
class LevelFourTest final : public GrannyStunt {
 public:
  LevelFourTest() { rider.turnsWithPath = true; }

  Ref<VirtualCamera> startCam;
  Ref<Transform> grannyTransform;
  /// Seconds that her walk takes at full pace. Her arrival ends every tween, so it must come after the stunt.
  float grannyDuration = 4;
  float grannyDistance = 10;  ///< The world z at which her walk ends.

  void FirstSequence() override;
  void ThirdSequence() override;
  void ActiveRun() override;

 private:
  void BeginStunt() override;
  void SlowGranny(float pace) override;
  void StageFall() override;
  void PlayCelebration() override;
  /// Sets her walking again.
  void DelayedBlend();

  Tween _grannyMover;
};

}  // namespace Taluvex
