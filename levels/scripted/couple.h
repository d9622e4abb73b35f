#pragma once

#include "game/triggers/generic_trigger.h"
#include "levels/scripted/skeleton/mid_air_stunt.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman leaps between a couple who are about to kiss, lands, and jumps back. If he has knocked the
/// boy away the kiss is his; if he falls, it is theirs.
class Level13 final : public MidAirStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.25f;  ///< From the stunt point to the standstill.

  Level13() : MidAirStunt({.limbs = kLegsAndHead, .holdSeconds = 1.5f, .fadeSeconds = 1}) {}

  Ref<SceneObject> lastTrigger;  ///< Inactive until `ActiveRun`, as he passes it on the way out.
  Ref<ParticleSystem> kissParticle;
  Ref<GenericTrigger> gentrigger;  ///< Once it has been entered, he cannot fall.
  // Each has its animator on its first child.
  Ref<Transform> npcGirlTransform;
  Ref<Transform> npcBoyTransform;
  Colliders npcBoyColliders;  ///< Entry 0 is the body that is pushed.

  void SecondSequence() override;
  void ThirdSequence() override;
  /// After the landing: `obstacle` goes and `lastTrigger` comes.
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  void BoyRagdollControl(bool activate);
  /// Pushes the boy along the obstacle's forward axis.
  void ApplyForceOnBoy(float force);

  void OnFirstFrame() override;

 private:
  void PlayCelebration() override;
  void AfterJump();
  Routine Late();
  /// The girl kisses whoever has won her.
  void BeginKiss();

  Ref<Animator> npcGirlAnimator;
  Ref<Animator> npcBoyAnimator;
};

}  // namespace Taluvex
