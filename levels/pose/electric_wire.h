#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman jumps a bike over a passing train, leaves it in mid-air and flies on between live wires.
class LevelElectricWire final : public BaseClassCorvel {
 public:
  // Points in the world.
  static inline const Vec3 kBikeDrop{0, 6, 28.4f};  ///< Where the bike stalls and begins to fall.
  static inline const Vec3 kBikeAim{0, 0, 35};      ///< What its nose turns to on the way there.
  static inline const Vec3 kLanding{0, 1, 38};

  LevelElectricWire()
      : BaseClassCorvel(
            {.slowSeconds = 1, .jointDelay = 0.75f, .limbs = kLegsAndHead, .resumeSeconds = 0.5f}) {}

  Ref<ParticleSystem> electric;  ///< Played when he falls.
  Ref<Transform> bikeTransform;
  Ref<Collider> bikeCollider;  ///< Disabled, on a body without gravity, until the bike drops.
  Ref<Transform> trainTransform;

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  /// The landing, at whose end he celebrates.
  void ActiveRun() override;
  void RagdollControl(bool activate) override;

  void OnFirstFrame() override;

 private:
  void LetGoOfBike();
  void DropBike();
  void MoveCarForward();
  void SlowDownAnimation(float pace) override;

  Tween _trainMover;
  Tween _bikeMover;
  Tween _bikeLooker;
};

}  // namespace Taluvex
