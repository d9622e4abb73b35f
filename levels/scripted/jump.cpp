/*
 * Plays a slowed jump with the second camera on top during the pose and the third from the resume
 * or a fall onwards, and shows the hint from the moment the joints are activated until
 * `ThirdSequence`.
 */
#include "levels/scripted/jump.h"

#include "game/hud/ui_manager.h"

namespace Taluvex {

void LevelOneTest::SecondSequence() {
  ChangeAnimation("Run", "Jump");
  SetCameraPriorities({1, 3, 2});
  SlowToStandstill(kSlowDownSeconds);
}

void LevelOneTest::ActivateJoints() {
  UIManager::Instance->EnableTutorial();
  ScriptedStunt::ActivateJoints();
}

void LevelOneTest::ThirdSequence() {
  SetCameraPriorities({1, 2, 3});
  Resume();
  UIManager::Instance->DisableTutorial();
}

void LevelOneTest::HideHandle(SceneObject& hitBox) {
  // Only the first child goes here; the handle's own object stays active until `DelayedCall`
  // switches it off.
  hitBox.transform().Child(0).object().SetActive(false);
}

void LevelOneTest::DelayedCall() {
  ScriptedStunt::DelayedCall();
  for (const Ref<SceneObject>& hitBox : hitBoxs) hitBox->SetActive(false);
}

void LevelOneTest::ActiveRun() {
  PlayOn("Jump", "Run");
}

void LevelOneTest::RagdollControl(bool activate) {
  // He may fall before `ThirdSequence`, while the second camera still has the highest priority.
  SetCameraPriorities({1, 2, 3});
  Fall(activate, {.switches = {.solidity = false}});
}

void LevelOneTest::PlayCelebration() {
  ChangeAnimation("Run", "Celebrate");
  StopAndComplete(*vCam3);
}

}  // namespace Taluvex
