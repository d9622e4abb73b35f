/*
 * Implements the stages of a scripted level on the fields its scene sets. Two members link them
 * across frames: `_awaitedSlowDown`, the tween whose progress brings up the handles, and
 * `isRunningOn`, which keeps him moving after the stunt. The verbs build on each other, so
 * `BlendToStandstill` includes `SlowToStandstill`, which in turn joins `SlowRun` and `SlowAction`.
 */
#include "levels/scripted/skeleton/scripted_stunt.h"

#include <array>
#include <utility>

#include "game/hud/ui_manager.h"
#include "platform/engine/timing.h"

namespace Taluvex {
namespace {

/// By this share of the slow-down he has lost 99.9 % of his speed.
constexpr float kShareUntilHandles = 0.75f;

}  // namespace

void ScriptedStunt::OnFrame() {
  StuntScript::OnFrame();
  if (isRunningOn) UpdateDistance(RunOnSpeed());
  // Before the tweens play, so that the handles pop up in the very frame that reaches their moment.
  if (_awaitedSlowDown.ElapsedShareAfter(timing::Delta()) >= kShareUntilHandles) {
    _awaitedSlowDown = {};
    // Virtual, so a level that overrides `ActivateJoints` changes what happens at this moment
    // without touching the timing.
    ActivateJoints();
  }
}

void ScriptedStunt::FirstSequence() {
  ChangeAnimation("idle", "Run");
  isRunning = true;
}

void ScriptedStunt::SetCameraPriorities(std::initializer_list<int> priorities) {
  const std::array cameras{vCam1, vCam2, vCam3};
  std::size_t index = 0;
  // The list is matched by position: `{1, 2, 0}` gives `vCam3` 0, while `{1, 2}` would leave it as
  // it was.
  for (const int priority : priorities) cameras.at(index++)->priority = priority;
}

void ScriptedStunt::SlowToStandstill(float seconds, PaceListener alongside) {
  SlowRun(seconds);
  SlowAction(seconds, std::move(alongside));
}

void ScriptedStunt::SlowRun(float seconds) {
  // Only the run's tween is watched, so `SlowAction` alone never shows the handles.
  _awaitedSlowDown = CoastToStop(seconds);
}

void ScriptedStunt::SlowAction(float seconds, PaceListener alongside) {
  SlowDown(seconds, WithAnimator(std::move(alongside)));
}

StuntScript::PaceListener ScriptedStunt::WithAnimator(PaceListener alongside) {
  // The listener is moved into the closure, because it is called long after this method has
  // returned.
  return [this, alongside = std::move(alongside)](float pace) {
    animator->speed = pace;
    if (alongside) alongside(pace);
  };
}

void ScriptedStunt::BlendToStandstill(float seconds, PaceListener alongside) {
  SlowToStandstill(seconds, std::move(alongside));
  SlowDown(seconds, [this](float pace) { animator->SetFloat("Blend", 1 - pace); });
}

void ScriptedStunt::BlendOut() {
  // The pace climbs from standstill to full, so `1 - pace` takes Blend down from 1 to 0.
  SpeedUp(1, [this](float pace) { animator->SetFloat("Blend", 1 - pace); });
}

void ScriptedStunt::ActivateJoints() {
  MoveTargetsToBones(_posing.limbs);
  for (const Ref<SceneObject>& hitBox : hitBoxs) PopUp(*hitBox);
  // Goes through the virtual `AnimateWeight`, so a level's override hears each weight as well.
  TakePose([this](float weight) { AnimateWeight(weight); });
}

void ScriptedStunt::AnimateWeight(float weight) {
  SetWeights(_posing.limbs, weight);
}

void ScriptedStunt::Resume(float seconds) {
  Resume(seconds, [this] { isRunningOn = true; });
}

void ScriptedStunt::Resume(float seconds, std::function<void()> atSpeed) {
  UIManager::Instance->DisableObjective();
  DeactivateHitBox();
  // `atSpeed` runs when the speed is reached; a tween killed earlier, as by a fall, should not be
  // counted on to run it.
  GatherSpeed(seconds).OnComplete(std::move(atSpeed));
}

void ScriptedStunt::ResumeAnimation(PaceListener alongside) {
  SpeedUp(1, WithAnimator(std::move(alongside)));
}

void ScriptedStunt::ResumeAnimationAndBlend() {
  ResumeAnimation([this](float pace) { animator->SetFloat("Blend2", pace); });
}

void ScriptedStunt::DeactivateHitBox() {
  // With a hold of 1.5 s and a fade of 1.5 s, the limbs are free 3 s after this call.
  After(_posing.holdSeconds, [this] { DelayedCall(); });
  ShrinkContinueButton();
  for (const Ref<SceneObject>& hitBox : hitBoxs) HideHandle(*hitBox);
}

void ScriptedStunt::HideHandle(SceneObject& hitBox) {
  MarkerOf(hitBox.transform()).SetActive(false);
}

void ScriptedStunt::DelayedCall() {
  ReleasePose(_posing.fadeSeconds);
}

void ScriptedStunt::PlayOn(std::string_view from, std::string_view to) {
  animator->speed = 1;
  ChangeAnimation(from, to);
}

void ScriptedStunt::RagdollControl(bool activate) {
  Fall(activate, {});
}

void ScriptedStunt::WatchFallWith(VirtualCamera& camera) const {
  camera.lookAt = colliders.at(0)->transform();
}

void ScriptedStunt::StopAndComplete(VirtualCamera& camera) {
  // Without this, `OnFrame` would go on moving him along the path during the celebration.
  isRunningOn = false;
  CompleteLevel(camera);
}

void ScriptedStunt::PlayCelebration() {
  ChangeAnimation("Run", "Celebrate");
  StopAndComplete(*vCam1);
}

}  // namespace Taluvex
