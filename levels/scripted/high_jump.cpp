#include "levels/scripted/high_jump.h"

namespace Taluvex {

void LevelTwoTest::SecondSequence() {
  ChangeAnimation("Run", "Jump");
  SetCameraPriorities({1, 2});
  SlowToStandstill(1.5f);
  BlendIn(1.5f);
}

void LevelTwoTest::ThirdSequence() {
  SetCameraPriorities({2, 1});
  Resume();
  ResumeAnimation([this](float pace) { animator->SetFloat("Blend2", pace); });
}

void LevelTwoTest::ActiveRun() {
  PlayOn("Jump", "JumpDown");
}

void LevelTwoTest::PlayCelebration() {
  ChangeAnimation("JumpDown", "Celebrate");
  isRunningOn = false;
  CompleteLevel(*vCam1);
}

}  // namespace Taluvex
