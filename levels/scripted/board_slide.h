#pragma once

#include "levels/scripted/skeleton/killer_stunt.h"

namespace Taluvex {

/// The stuntman slides under a board that comes at him along z, with the killer on it.
/// The killer's animator sits on the first child of `killerTransform`.
class Level12 final : public KillerStunt {
 public:
  Level12()
      : KillerStunt({.limbs = {Limb::RightArm, Limb::LeftArm, Limb::RightLeg, Limb::Head},
                     .holdSeconds = 1,
                     .fadeSeconds = 1.5f}) {}

  Ref<Transform> boardTransform;
  float boardZValue = -15;  ///< The world z that the board moves to.
  /// Seconds that the move takes at full pace. The board's arrival ends every tween, so it must not come
  /// before the stuntman is back at full speed.
  float boardDuration = 4;

  void FirstSequence() override;
  void SecondSequence() override;
  void ThirdSequence() override;
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// Pushes the stuntman against the obstacle's forward axis.
  void ApplyForce(float force) override;
  /// Lets the killer go limp, even after the stuntman's own fall.
  void KillerRadgoll(bool activate);
  /// Pushes the killer against the obstacle's forward axis.
  void KillerForce(float force);

  void OnFirstFrame() override;

 private:
  void DelayedBlend();
  void PlayCelebration() override;
};

}  // namespace Taluvex
