#pragma once

#include <vector>

#include "levels/scripted/skeleton/killer_stunt.h"
#include "levels/scripted/skeleton/wheels.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// A car drives in along x with a gunman, the killer, who fires as he comes; the stuntman jumps its bonnet.
class LevelNine final : public KillerStunt {
 public:
  static constexpr float kCarStopX = -1.5f;  ///< The world x that the car drives to.

  LevelNine()
      : KillerStunt({.limbs = {Limb::RightLeg, Limb::LeftLeg}, .holdSeconds = 1.5f, .fadeSeconds = 1.25f}) {}

  Ref<ParticleSystem> muzzleFlash;  ///< May be empty.
  int loopNumberMuzzleFlash = 0;
  int delayBetweenMuzzleFlash = 0;  ///< Milliseconds of game time.
  std::vector<Ref<SceneObject>> guns;
  Ref<Transform> carTransform;
  float carDuration = 4;  ///< Seconds that the drive takes at full pace.
  Wheels wheels;

  void FirstSequence() override;
  void SecondSequence() override;
  void ThirdSequence() override;
  /// He runs on, and the car shudders and drives off.
  void ActiveRun() override;
  /// The stuntman falls, and the gunman puts his guns away and celebrates.
  void RagdollControl(bool activate) override;
  /// Pushes the gunman, not the stuntman, along the obstacle's forward axis.
  void ApplyForce(float force) override;
  void RotateWheels();
  /// Lets the gunman go limp and lose his first gun. After the stuntman's own fall it does nothing.
  void KillerRagdollControl(bool activate);

  void OnFirstFrame() override;

 private:
  /// Sets off `count` flashes, `delay` milliseconds apart.
  void MuzzleLoop(int count, int delay);
  Routine MuzzleLoopAsync(int loopNumber, int delay);
  void DriveOff();
};

}  // namespace Taluvex
