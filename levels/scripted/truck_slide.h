#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"
#include "levels/scripted/skeleton/wheels.h"

namespace Taluvex {

/// The stuntman slides under an oncoming truck, which freezes with him while he is posed.
///
/// The truck's arrival ends every tween, so a scene must not let it arrive before he is back at full speed.
class LevelThreeTest final : public ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  static constexpr float kTruckEndZ = -24.5f;

  Ref<Transform> truckTransform;
  float truckDuration = 4;  ///< Seconds that the drive to `kTruckEndZ` takes at full pace.
  Wheels wheels;

  LevelThreeTest()
      : ScriptedStunt({.limbs = {Limb::RightArm, Limb::LeftArm, Limb::RightLeg, Limb::Head},
                       .holdSeconds = 1,
                       .fadeSeconds = 1.5f}) {}

  void FirstSequence() override;
  void RotateWheels() { SpinWheels(wheels); }
  void SecondSequence() override;
  void ThirdSequence() override;
  void ActiveRun() override;
  /// The truck thunders on over him.
  void RagdollControl(bool activate) override;
  /// Pushes him against the obstacle's forward axis.
  void ApplyForce(float force) override;

 private:
  void DelayedBlend();
  void TruckSpeed(float pace);

  Tween _truckMover;
};

}  // namespace Taluvex
