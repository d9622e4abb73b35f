/*
 * Raises the second camera for the pose and the first again on `ThirdSequence`. `ActiveRun` must
 * come before the celebration, which starts from the `JumpDown` that it sets.
 */
#include "levels/scripted/high_jump.h"

namespace Taluvex {

void LevelTwoTest::SecondSequence() {
  ChangeAnimation("Run", "Jump");
  SetCameraPriorities({1, 2});
  BlendToStandstill(kSlowDownSeconds);
}

void LevelTwoTest::ThirdSequence() {
  SetCameraPriorities({2, 1});
  Resume();
  ResumeAnimationAndBlend();
}

void LevelTwoTest::ActiveRun() {
  PlayOn("Jump", "JumpDown");
}

void LevelTwoTest::PlayCelebration() {
  ChangeAnimation("JumpDown", "Celebrate");
  StopAndComplete(*vCam1);
}

}  // namespace Taluvex
