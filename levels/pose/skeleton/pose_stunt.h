#pragma once

#include "game/stunt/with_stage.h"

namespace Taluvex {

/// The pattern of the pose levels: the handles appear a fixed time into the slow-down, a co-actor or a prop
/// is slowed and resumed with the stuntman, and cameras hand over by swapping their priorities.
class PoseStunt : public WithStage<StuntScript> {
 public:
  /// The click on Continue.
  virtual void OnContinue() = 0;

  // Each shows one handle and hands its limb over to the player.
  void ActivateLeftLegJoints() { ActivateLimb(Limb::LeftLeg); }
  void ActivateRightLegJoints() { ActivateLimb(Limb::RightLeg); }
  void ActivateLeftArmJoints() { ActivateLimb(Limb::LeftArm); }
  void ActivateRightArmJoints() { ActivateLimb(Limb::RightArm); }
  void ActivateHeadJoints() { ActivateLimb(Limb::Head); }
  /// All five at once.
  void ActivateJoints();

  /// Hides the handles and Continue, and schedules the pose's fade.
  void DeactivateHitBox();

  /// From the stunt point to the standstill.
  float SlowDownSeconds() const { return _pattern.slowSeconds; }
  /// The limbs whose handles appear at the standstill.
  const Limbs& PosedLimbs() const { return _pattern.limbs; }
  const Limbs& LimbsWithHandles() const final { return kAllLimbs; }
  void OnFirstFrame() override;

 protected:
  /// All times are seconds.
  struct Pattern {
    float slowSeconds = 2;
    float jointDelay = 1.5f;  ///< From the start of the slow-down to the handles.
    Limbs limbs;
    float resumeSeconds = 2;
    float holdSeconds = 0.5f;  ///< How long after Continue the pose stays whole.
    float fadeSeconds = 2;     ///< How long it then takes to fade.
  };

  explicit PoseStunt(Pattern pattern) : _pattern(std::move(pattern)) {}

  // What a level may change.

  /// Sets the pace of his animation; a level adds that of its co-actors and props.
  virtual void SlowDownAnimation(float pace);
  /// Turns a handle that is popping up to the camera.
  virtual void FaceCamera(Limb limb);

  // The verbs.

  /// Swaps the two cameras' priorities.
  static void ChangeCamera(Ref<VirtualCamera> from, Ref<VirtualCamera> to);
  /// Slows the run and `SlowDownAnimation`, and shows the handles after the joint delay.
  void SlowToStandstill();
  /// Hides the objective, the handles, Continue and the hint.
  void ClearScreen();
  /// Clears the screen, and brings the run and `SlowDownAnimation` back to speed.
  void Resume();

  /// Sets all five weights, also those of limbs that were never posed.
  void AnimateWeight(float weight) final;
  SceneObject& HitBox(Limb limb) { return *Body().hitBoxs.at(static_cast<int>(limb)); }

  Tween playerMover;  ///< The latest resume of the run; its completion sets `isRunning`.

 private:
  void OnContinueClicked() final { OnContinue(); }
  Routine DelayActiveJoints();
  void ActivateLimb(Limb limb);

  Pattern _pattern;
  Ref<Transform> _mainCam;
};

}  // namespace Taluvex
