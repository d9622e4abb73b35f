#pragma once

#include "levels/scripted/skeleton/granny_stunt.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman dives past a granny and through a pinata, to the delight of a baby.
class LevelSeven final : public GrannyStunt {
 public:
  Ref<Transform> solidPinata;
  Ref<Transform> brokernPinataHolder;  ///< Inactive until the break.
  Colliders brokenColliders;           ///< The break switches their objects off.
  Ref<ParticleSystem> glowParticlePrefab;

  Ref<SceneObject> babyObject;  ///< Carries the baby's animator.
  Ref<Path> babyPath;           ///< Followed at the stuntman's `speed` from the break on.

  float grannyDuration = 0.15f;  ///< Seconds that her step aside takes.
  float grannyDistance = -3;     ///< The world x that she steps to.

  void FirstSequence() override;
  void ThirdSequence() override;
  void ActiveRun() override;
  /// The pinata bursts, the obstacle goes, the granny steps aside to clap, and the baby dances off.
  void PinataBreak();

  void OnFrame() override;

 private:
  void BeginStunt() override;
  void StageFall() override;
  /// Leaves his animation as it is.
  void PlayCelebration() override { CompleteLevelOnHim(); }
  void StepGrannyAside();
  void ClearObstacleAndTakeInTheParty();

  PathRider _babyRider;
  bool _isPinataBroken = false;
};

}  // namespace Taluvex
