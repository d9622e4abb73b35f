/*
 * Slows a jump and brings the run and the animation back together. `ActiveRun` must precede the
 * celebration, which starts from the `JumpDown` that it sets.
 */
#include "levels/scripted/obstacle_jump.h"

namespace Taluvex {

void LevelEight::SecondSequence() {
  ChangeAnimation("Run", "Jump");
  SetCameraPriorities({1, 2});
  BlendToStandstill(kSlowDownSeconds);
}

void LevelEight::ThirdSequence() {
  Resume();
  ResumeAnimationAndBlend();
}

void LevelEight::ActiveRun() {
  PlayOn("Jump", "JumpDown");
}

void LevelEight::PlayCelebration() {
  ChangeAnimation("JumpDown", "Celebrate");
  StopAndComplete(*vCam1);
}

}  // namespace Taluvex
