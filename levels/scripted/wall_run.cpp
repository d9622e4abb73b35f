/*
 * Sends the granny along z by a tween while the stuntman runs, jumps and celebrates. Camera
 * priorities hand the view on: the start camera leads the run with 2, yields at the stunt, and
 * falls to 0 at the celebration.
 */
#include "levels/scripted/wall_run.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelFourTest::FirstSequence() {
  startCam->priority = 2;
  SetCameraPriorities({1, 0});
  _grannyMover = tween::MoveZ(grannyTransform, grannyDistance, grannyDuration)
                     .SetEase(Ease::Linear)
                     .OnComplete(tween::KillAll);
  GrannyStunt::FirstSequence();
}

void LevelFourTest::BeginStunt() {
  ChangeAnimation("Run", "Jump");
  startCam->priority = 1;
  SetCameraPriorities({2, 0});
}

void LevelFourTest::SlowGranny(float pace) {
  _grannyMover.SetTimeScale(pace);
  GrannyStunt::SlowGranny(pace);
}

void LevelFourTest::ThirdSequence() {
  Resume();
  After(0.25f, [this] { DelayedBlend(); });
}

void LevelFourTest::DelayedBlend() {
  SpeedUp(2, [this](float pace) { _grannyMover.SetTimeScale(pace); }).OnStart([this] {
    // Her animation returns to full speed at once, while her movement picks up gradually.
    grannyAnimator->speed = 1;
  });
}

void LevelFourTest::ActiveRun() {
  PlayOn("Jump", "Run");
}

void LevelFourTest::StageFall() {
  vCam1->lookAt = successTarget->transform();
}

void LevelFourTest::PlayCelebration() {
  startCam->priority = 0;
  SetCameraPriorities({1, 2});
  ChangeAnimation("Run", "Celebrate");
  CompleteLevelOnHim();
}

}  // namespace Taluvex
