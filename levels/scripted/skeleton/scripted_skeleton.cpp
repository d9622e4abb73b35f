/*
 * Carries a level from the run through the pose to the celebration. A slow-down leaves its tween
 * in `_awaitedSlowDown`, which `OnFrame` watches to bring up the handles. Continue then leads to
 * the level's `ThirdSequence`, where `Resume` puts the handles away and gathers speed, and its
 * completion sets `isRunningOn`, by which `OnFrame` moves him on until `StopAndComplete`. Scene
 * objects are reached through `StageFields` and `Body`.
 */
#include "levels/scripted/skeleton/scripted_skeleton.h"

#include <array>
#include <utility>

#include "game/hud/ui_manager.h"
#include "platform/engine/timing.h"

namespace Taluvex {
namespace {

/// By this share of the slow-down he has lost 99.9 % of his speed.
constexpr float kShareUntilHandles = 0.75f;

}  // namespace

void ScriptedSkeleton::OnFrame() {
  StuntScript::OnFrame();
  if (isRunningOn) UpdateDistance(RunOnSpeed());
  // Before the tweens play, so that the handles pop up in the very frame that reaches their moment.
  if (_awaitedSlowDown.ElapsedShareAfter(timing::Delta()) >= kShareUntilHandles) {
    // Emptied so that the handles come up once for each slow-down; one of 1.5 s reaches the mark
    // after 1.125 s.
    _awaitedSlowDown = {};
    ActivateJoints();
  }
}

void ScriptedSkeleton::FirstSequence() {
  ChangeAnimation("idle", "Run");
  isRunning = true;
}

void ScriptedSkeleton::SetCameraPriorities(std::initializer_list<int> priorities) {
  const Stage stage = StageFields();
  const std::array cameras{stage.vCam1, stage.vCam2, stage.vCam3};
  std::size_t index = 0;
  // A fourth priority makes `at` throw, since there are three cameras.
  for (const int priority : priorities) cameras.at(index++)->priority = priority;
}

void ScriptedSkeleton::SlowToStandstill(float seconds, PaceListener alongside) {
  SlowRun(seconds);
  SlowAction(seconds, std::move(alongside));
}

void ScriptedSkeleton::SlowRun(float seconds) {
  _awaitedSlowDown = CoastToStop(seconds);
}

void ScriptedSkeleton::SlowAction(float seconds, PaceListener alongside) {
  SlowDown(seconds, WithAnimator(std::move(alongside)));
}

StuntScript::PaceListener ScriptedSkeleton::WithAnimator(PaceListener alongside) {
  return [this, alongside = std::move(alongside)](float pace) {
    animator->speed = pace;
    // An empty listener is the default and must not be called, as an empty `std::function` throws.
    if (alongside) alongside(pace);
  };
}

void ScriptedSkeleton::BlendToStandstill(float seconds, PaceListener alongside) {
  SlowToStandstill(seconds, std::move(alongside));
  // Blend mirrors the pace: at a pace of 0.25 it stands at 0.75.
  SlowDown(seconds, [this](float pace) { animator->SetFloat("Blend", 1 - pace); });
}

void ScriptedSkeleton::BlendOut() {
  SpeedUp(1, [this](float pace) { animator->SetFloat("Blend", 1 - pace); });
}

void ScriptedSkeleton::ActivateJoints() {
  const Rig body = Body();
  // Comes before the weight rises, or the limbs would be pulled to wherever the targets last
  // stood.
  body.MoveTargetsToBones(_posing.limbs);
  for (const Ref<SceneObject>& hitBox : body.hitBoxs) PopUp(*hitBox);
  TakePose([this](float weight) { AnimateWeight(weight); });
}

void ScriptedSkeleton::AnimateWeight(float weight) {
  Body().SetWeights(_posing.limbs, weight);
}

void ScriptedSkeleton::Resume(float seconds) {
  // Set only at full speed, so that `OnFrame` does not apply `RunOnSpeed` while he is still
  // gathering it.
  Resume(seconds, [this] { isRunningOn = true; });
}

void ScriptedSkeleton::Resume(float seconds, std::function<void()> atSpeed) {
  UIManager::Instance->DisableObjective();
  DeactivateHitBox();
  GatherSpeed(seconds).OnComplete(std::move(atSpeed));
}

void ScriptedSkeleton::ResumeAnimation(PaceListener alongside) {
  SpeedUp(1, WithAnimator(std::move(alongside)));
}

void ScriptedSkeleton::ResumeAnimationAndBlend() {
  ResumeAnimation([this](float pace) { animator->SetFloat("Blend2", pace); });
}

void ScriptedSkeleton::DeactivateHitBox() {
  After(_posing.holdSeconds, [this] { DelayedCall(); });
  ShrinkContinueButton();
  const Rig body = Body();
  for (const Ref<SceneObject>& hitBox : body.hitBoxs) HideHandle(*hitBox);
}

void ScriptedSkeleton::HideHandle(SceneObject& hitBox) {
  MarkerOf(hitBox.transform()).SetActive(false);
}

void ScriptedSkeleton::DelayedCall() {
  ReleasePose(_posing.fadeSeconds);
}

void ScriptedSkeleton::PlayOn(std::string_view from, std::string_view to) {
  // Set outright, because a slow-down leaves the animator at or near 0 and the new state would
  // hardly move.
  animator->speed = 1;
  ChangeAnimation(from, to);
}

void ScriptedSkeleton::RagdollControl(bool activate) {
  Fall(activate, {});
}

void ScriptedSkeleton::WatchFallWith(VirtualCamera& camera) {
  // Needs at least one collider, as `at` throws on an empty list.
  camera.lookAt = Body().colliders.at(0)->transform();
}

void ScriptedSkeleton::StopAndComplete(VirtualCamera& camera) {
  isRunningOn = false;
  CompleteLevel(camera);
}

void ScriptedSkeleton::PlayCelebration() {
  ChangeAnimation("Run", "Celebrate");
  StopAndComplete(*StageFields().vCam1);
}

}  // namespace Taluvex
