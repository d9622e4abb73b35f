#pragma once

#include "levels/pose/skeleton/player_common_elements.h"
#include "levels/pose/skeleton/pose_stunt.h"

namespace Taluvex {

/// The base of the pose levels whose stuntman carries a `PlayerCommonElements`: the pose pattern played with
/// that rig's animator names. A level writes `OnContinue` and `RagdollControl` and overrides what else
/// differs.
class BaseClassCorvel : public PoseStunt {
 public:
  /// From "idle" to "run", and off he goes.
  void FirstSequence() override;
  /// Hands over to `vCam2`, goes from "run" to "interact", and slows to the standstill.
  void SecondSequence() override;
  /// Unless he has fallen, he runs on at full speed.
  void ActiveRun() override;
  /// Those of the `PlayerCommonElements` beside it.
  RigFields BodyFields() final { return object().Get<Player>()->Fields(); }

 protected:
  using Player = PlayerCommonElements;

  explicit BaseClassCorvel(Pattern pattern);

  /// From "run" to "celebrate"; he stops, and `vCam3` turns to him.
  void PlayCelebration() override;

  /// Stops the run and its resume, and lets him fall while the rest of the scene plays on.
  void StopAndFall(bool activate);
};

}  // namespace Taluvex
