/*
 * Stages a run, jump and roll that end at the shower, filmed by one camera more than the skeleton
 * knows. `SetCameraPriorities` reaches only the first three, so `vCam4` is set by hand.
 */
#include "levels/scripted/shower_roll.h"

#include "game/hud/ui_manager.h"

namespace Taluvex {
namespace {

/// Their places in `colliders`.
constexpr int kForearms[] = {6, 8};

}  // namespace

void LevelFiveTest::SecondSequence() {
  ChangeAnimation("Run", "Jump");
  SetCameraPriorities({1, 3, 2});
  vCam4->priority = 0;
}

void LevelFiveTest::RollAnimation() {
  ChangeAnimation("Jump", "Roll");
}

void LevelFiveTest::JointSequence() {
  ActivateJoints();
  // Called directly instead of through `SlowRun`, which would have `OnFrame` bring up the handles
  // a second time.
  CoastToStop(kSlowDownSeconds);
}

void LevelFiveTest::ThirdSequence() {
  Resume();
}

void LevelFiveTest::ActiveRun() {
  PlayOn("Jump", "Run");
}

void LevelFiveTest::RagdollControl(bool activate) {
  SetCameraPriorities({1, 2, 3});
  vCam4->priority = 0;
  Fall(activate, {.switches = {.solidity = false}});
}

void LevelFiveTest::ApplyForce(float force) {
  for (const int forearm : kForearms) colliders.at(forearm)->SetTrigger(true);
  if (isRagdoll) Shove(LeadBody(colliders), obstacle->transform().Right(), force);
}

Routine LevelFiveTest::CelebrateAsync() {
  vCam4->priority = 4;
  ChangeAnimation("Roll", "Celebrate");
  co_await Frames(20);
  // A fall within those 20 frames ends the routine here, before the level is reported complete.
  if (isRagdoll) co_return;

  showerGirlAnimator->SetBool("shower", false);
  showerGirlAnimator->SetBool("shy", true);
  isRunningOn = false;
  UIManager::Instance->LevelComplete();
}

}  // namespace Taluvex
