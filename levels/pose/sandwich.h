#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// A heavy character jumps, and the stuntman has to get through underneath. His fall is no ragdoll: he ends
/// up pinned at `kEscapeSpot`.
class LevelFatSandwich final : public BaseClassCorvel {
 public:
  LevelFatSandwich() : BaseClassCorvel({.limbs = kLegsAndHead}) {}

  Ref<Animator> fattyAnimator;  ///< Jumps from "idle" to "interact".
  float fattyDuration = 0;      ///< Seconds of real time from the start to that jump.
  Ref<ParticleSystem> fart;
  float fartTImer = 0;  ///< Seconds of real time from Continue until it plays, whatever the outcome.

  static inline const Vec3 kEscapeSpot{0, 0, 7};

  void FirstSequence() override;
  void OnContinue() override;
  /// Unless he has fallen, his animation runs on; the run itself is left to the resume.
  void ActiveRun() override;
  /// He plays "fail", slides to the escape spot and plays "escape" there. `activate` changes nothing.
  void RagdollControl(bool activate) override;

 private:
  void SlowDownAnimation(float pace) override;
  void FattyJump();
};

}  // namespace Taluvex
