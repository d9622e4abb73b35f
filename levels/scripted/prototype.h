#pragma once

#include "game/sequencer/scriptable_action.h"
#include "game/stunt/rig.h"
#include "platform/path/path.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace Taluvex {

/// The prototype jump, in which the legs are posed and three sequence assets move the stuntman. It tells the
/// HUD nothing, so it never ends: it is left by its own restart button.
class LevelOne final : public Component, public Rig {
 public:
  Ref<Button> restartBtn;
  Ref<Button> continueBtn;
  Ref<UiRect> uiButton;  ///< The Continue button's rectangle, at scale 0 until it pops in.
  Ref<Path> path;
  Ref<Animator> animator;
  Ref<SceneObject> obstacle;  ///< Its forward axis aims `ApplyForce`.

  Ref<ScriptableAction<Ref<Path>>> firstSequence;    ///< From "idle" to "Run".
  Ref<ScriptableAction<Ref<Path>>> secondSequence;   ///< From "Run" to "Jump".
  Ref<ScriptableAction<std::string>> thirdSequence;  ///< From "Jump" through "JumpDown" to "Celebrate".
  Event<> OnFirstSequence;                           ///< Raised once, in the frame of the first tap.

  /// Performs the first asset; `OnFirstSequence` calls it.
  void FirstSequenceHandler();
  /// The stunt point: performs the second asset.
  void FirstToSecondStateTransition();
  /// Shows the handles and hands the legs over to the player.
  void ActivateJoints();
  /// Pops the Continue button in.
  void ActivateButton();
  /// The click on Continue: performs the third asset, and puts the handles and the pose away.
  void DeactivateHitBox();
  /// Ends every tween, and lets him go limp when `activate` is set.
  void RagdollControl(bool activate);
  /// Pushes his hips along the obstacle's forward axis.
  void ApplyForce(float force);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine CheckTapRoutine();
  void RestartScene();
  void DelayedCall();
  void AnimateWeight(float weight) { SetWeights(kBothLegs, weight); }

  bool _isTapped = false;
};

}  // namespace Taluvex
