/*
 * Ties the station's animation to the stuntman's run-up. From the first sequence on, the
 * interpolator reports his place on the path, and an updater turns it into "PlatformEnter" until
 * the second sequence stops it. The third triggers the exit, while the jump and landing methods
 * switch his own animator.
 */
#include "levels/scripted/train_jump.h"

namespace ostaryn {
namespace {

void LogSequence(int number) {
  console::Info("Sequence {0}", number);
}

}  // namespace

void LevelJumpTheTrain::OnFirstSequence() {
  _pathCreatorInterpolator->OnPassingInterpolatedValueByPositionOnPath.Add(
      this, &LevelJumpTheTrain::OnPassingInterpolatedPositionValueOfStuntMan);
  _updateThreadForMovingThePollOnScene.StartUpdate(1);
  LogSequence(1);
}

void LevelJumpTheTrain::OnPassingInterpolatedPositionValueOfStuntMan(float value) {
  _interpolatedValueOfStuntManPosition = value;
}

void LevelJumpTheTrain::BringTrainIn() {
  // With the stunt point at 0.5 on the path, a progress of 0.25 gives 0.5.
  const float share = _interpolatedValueOfStuntManPosition / _stuntPreviewPosition->PathValueOnPreview();
  _animatorForTrainsStation->SetFloat("PlatformEnter", share);
}

void LevelJumpTheTrain::JumpPose() {
  Stuntman().SetBool("Jump", true);
}

void LevelJumpTheTrain::OnSecondSequence() {
  _updateThreadForMovingThePollOnScene.StopUpdate();
  // The last update may have fallen just beside the stunt point, so the float is set to exactly 1,
  // after the updater has stopped and can no longer overwrite it.
  _animatorForTrainsStation->SetFloat("PlatformEnter", 1);
  Stuntman().SetTrigger("SupermanPose");
  LogSequence(2);
}

void LevelJumpTheTrain::OnThirdSequence() {
  _animatorForTrainsStation->SetTrigger("IsExit");
  LogSequence(3);
}

void LevelJumpTheTrain::ChangeCameraForPostStunt() {
  _stuntmanBehaviour().SwitchCamera(2);
  Stuntman().SetBool("Jump", false);
  Stuntman().SetBool("Run", true);
  Stuntman().SetTrigger("JumpRoll");
}

}  // namespace ostaryn
