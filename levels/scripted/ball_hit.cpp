#include "levels/scripted/ball_hit.h"

namespace Taluvex {
namespace {

/// Metres a second that he has on top of `speed` from Continue on.
constexpr float kBoost = 2;
constexpr float kResumeSeconds = 1;

}  // namespace

void Level14::FirstSequence() {
  ChangeAnimation("idle", "idle_slide");
  isRunning = true;
}

void Level14::SecondSequence() {
  ChangeAnimation("idle_slide", "ball_hit");
  SetCameraPriorities({1, 2});
  BlendToStandstill(slowdownWaitTime);
}

void Level14::ThirdSequence() {
  SetCameraPriorities({1, 2, 3});
  Resume(kResumeSeconds);
  // The boost is whole from the start, while the rest of his speed builds up.
  SpeedUp(kResumeSeconds, [this](float) { UpdateDistance(kBoost); });
  ResumeAnimationAndBlend();
}

float Level14::RunOnSpeed() {
  return speed + kBoost;
}

void Level14::ActiveRun() {
  PlayOn("ball_hit", "jump_down");
}

void Level14::ApplyForce(float force) {
  Shove(LeadBody(colliders), obstacle->transform().Right(), force);
}

void Level14::CelebrateAnimationCall() {
  ChangeAnimation("jump_down", "Celebrate");
}

void Level14::PlayCelebration() {
  CelebrateAnimationCall();
  StopAndComplete(*vCam1);
}

}  // namespace Taluvex
