#pragma once

#include <vector>

#include "levels/pose/skeleton/pose_stunt.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman leaps between two kicking ballerinas, who then glide off and leave the stage to a second
/// pair. The level holds its own rig, and his animator's bools are "idle", "Run", "Jump" and "Celebrate".
class LevelBallerina final : public PoseStunt {
 public:
  LevelBallerina() : PoseStunt({.slowSeconds = 3, .jointDelay = 2.25f, .limbs = kAllLimbs}) {}

  // The objects that carry the limbs' IK constraints.
  Ref<SceneObject> leftLegObject;
  Ref<SceneObject> rightLegObject;
  Ref<SceneObject> LeftArmObject;
  Ref<SceneObject> rightArmObject;
  Ref<SceneObject> headObject;

  // The bones at the ends of the limbs.
  Ref<Transform> leftFoot;
  Ref<Transform> rightFoot;
  Ref<Transform> leftHand;
  Ref<Transform> rightHand;
  Ref<Transform> head;

  std::vector<Ref<SceneObject>> hitBoxs;  ///< All five handles, in the order of `Limb`.
  Colliders colliders;                    ///< The ragdoll; entry 0 is the body that is pushed.

  Ref<VirtualCamera> vCam4;  ///< Films the landing.
  Ref<ParticleSystem> hitParticle;
  /// Entries 0 and 1 are the kickers; 2 and 3 are the dancers who come on with Continue.
  std::vector<Ref<Transform>> ballerinaTransform;
  std::vector<Ref<Animator>> ballerinaAnimator;  ///< In the same order.
  float ballerinaDelay = 0;                      ///< Seconds of real time from the start to the kicks.

  void FirstSequence() override;
  void SecondSequence() override;
  void OnContinue() override;
  void ActiveRun() override;
  /// Ends every tween, but not the run: his parent may travel on without him.
  void RagdollControl(bool activate) override;
  RigFields BodyFields() override;

 private:
  void SlowDownAnimation(float pace) override;
  /// Does not stop the run, so the path should end at the finish.
  void PlayCelebration() override;

  void BallerinaKick();
  void DeactiveBallerina();
  void NPC_Blend();
  void SetKickersPace(float first, float second);
};

}  // namespace Taluvex
