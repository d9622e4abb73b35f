#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman runs between two ladies who charge at each other along z. Unless he has fallen, each knocks
/// the other off with her lance.
class LevelFatLadyJoust final : public BaseClassCorvel {
 public:
  LevelFatLadyJoust() : BaseClassCorvel({.limbs = kLegsAndHead, .resumeSeconds = 1}) {}

  Ref<ParticleSystem> hitParticle;
  Ref<Transform> lady1Transform;  ///< Charges along +z.
  Ref<Transform> lady2Transform;  ///< Charges along -z.
  Ref<Animator> lady1Animator;
  Ref<Animator> lady2Animator;
  Ref<PlayerCommonElements> lady1Element;
  Ref<PlayerCommonElements> lady2Element;
  // Each lance has a kinematic body and a disabled collider until its lady is knocked off.
  Ref<Transform> lady1Lance;
  Ref<Transform> lady2Lance;

  // The local Euler angles at which the lances' swings end.
  static inline const Vec3 kLance1Struck{10, 60, 0};
  static inline const Vec3 kLance2Struck{-10, 60, 0};

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  void RagdollControl(bool activate) override;
  /// An impulse of `force` newton seconds along `dir2`.
  void ApplyForce(float force) override;

  // Each knocks one lady off, unless the stuntman has fallen.
  void Lady1Ragdoll();
  void Lady2Ragdoll();

 private:
  void SlowDownAnimation(float pace) override;
  void SwitchCamera();

  static inline const Vec3 dir1{0, 0.5f, 1};       ///< The way that lady 2 is thrown.
  static inline const Vec3 dir2{-0.5f, 0.5f, -1};  ///< The way that lady 1 and the stuntman are.

  Tween lady1Mover;
  Tween lady2Mover;
  Tween lance1Mover;
  Tween lance2Mover;
  bool play2ndOnce = false;
  bool play3rdOnce = false;
};

}  // namespace Taluvex
