/*
 * Gives level scripts their common course: wait for the first tap, run along the path, slow down
 * or speed up, pose, and end in a celebration or a fall. The scene's objects are fetched through
 * StageFields and Body at each use, and nearly all timed work is left to tweens. While isRunning
 * is set, OnFrame moves the carrier; in a coast, the tween's listener does so through the same
 * UpdateDistance.
 */
#include "game/stunt/stunt_script.h"

#include "game/hud/ui_manager.h"
#include "game/stunt/stunt_tweens.h"
#include "platform/engine/input.h"

namespace Taluvex {

void StuntScript::OnFirstFrame() {
  StartRoutine(CheckTapRoutine());
  animator = object().Get<Animator>();
  FollowPathUpdates();
  StageFields().continueButton->onClick.Add(this, &StuntScript::OnContinueClicked);
}

void StuntScript::OnFrame() {
  if (input::PointerPressed() && !_isTapped) {
    _isTapped = true;
    OnFirstTap();
  }
  if (isRunning) UpdateDistance(StageFields().speed);
}

void StuntScript::OnFirstTap() {
  UIManager::Instance->DisableStartGUI();
}

Routine StuntScript::CheckTapRoutine() {
  // Waits for the flag that OnFrame sets and then runs out, so the first sequence is raised once
  // however often the player taps.
  co_await Until([this] { return _isTapped; });
  StageFields().OnFirstSequence.Raise();
}

void StuntScript::UpdateDistance(float pathSpeed) {
  const Ref<Path> path = StageFields().pathCreator;
  if (path) rider.Advance(Carrier(), *path, pathSpeed);
}

void StuntScript::FollowPathUpdates() {
  const Ref<Path> path = StageFields().pathCreator;
  if (path) path->updated.Add(this, &StuntScript::OnPathChanged);
}

void StuntScript::OnPathChanged() {
  // Needs no check for a path, since FollowPathUpdates subscribes only when there is one.
  rider.Resync(Carrier(), *StageFields().pathCreator);
}

void StuntScript::ChangeAnimation(std::string_view from, std::string_view to) {
  animator->SetBool(from, false);
  animator->SetBool(to, true);
}

void StuntScript::After(float seconds, std::function<void()> action) {
  tween::DelayedCall(this, seconds, std::move(action));
}

Tween StuntScript::CoastToStop(float seconds) {
  // Cleared first, or OnFrame would add a full-speed step to that of the tween in each frame. At a
  // speed of 8, a pace of 0.25 moves the carrier at 2.
  isRunning = false;
  return SlowDown(seconds, [this](float pace) { UpdateDistance(StageFields().speed * pace); });
}

Tween StuntScript::SlowDown(float seconds, PaceListener listener) {
  return stunt_tweens::SlowDown(this, seconds, std::move(listener));
}

Tween StuntScript::GatherSpeed(float seconds) {
  // Leaves isRunning as it is. While that is set, OnFrame moves the carrier too, so it should be
  // set only once this tween has ended.
  return SpeedUp(seconds, [this](float pace) { UpdateDistance(StageFields().speed * pace); });
}

Tween StuntScript::SpeedUp(float seconds, PaceListener listener, Ease ease) {
  return tween::Rate(this, 0, 1, seconds, std::move(listener)).SetEase(ease);
}

void StuntScript::PopUp(SceneObject& hitBox) {
  stunt_tweens::PopUpHandle(hitBox.transform());
}

void StuntScript::TakePose(std::function<void(float)> setWeight) {
  stunt_tweens::TakePose(this, std::move(setWeight));
}

void StuntScript::ReleasePose(float seconds) {
  // Starts from 1 whatever the present weight, so it suits a pose that has been fully taken.
  tween::Float(this, 1, 0, seconds, [this](float weight) { AnimateWeight(weight); }).SetEase(Ease::InSine);
}

void StuntScript::ActivateButton() {
  stunt_tweens::PopInButton(StageFields().uiButton->transform());
}

void StuntScript::ShrinkContinueButton() {
  stunt_tweens::ShrinkButton(StageFields().uiButton->transform());
}

void StuntScript::Fall(bool activate, const FallStyle& style) {
  // Set even when activate is false, and from then on Celebrate does nothing while it stays set.
  isRagdoll = true;
  StageFields().continueButton->object().SetActive(false);
  // Has to come before the steps below, or it would end what they start along with the rest.
  if (style.endsTweens) tween::KillAll();
  // Scheduled before anything that a faulty scene could break, so that a fall always ends the level.
  After(style.failDelay, [this] { DelayedFail(); });
  stunt_tweens::DropPose(this, [this](float weight) { AnimateWeight(weight); });
  SwitchRagdoll(*animator, Body().colliders, activate, style.switches);
}

void StuntScript::DelayedFail() {
  UIManager::Instance->LevelFail();
}

void StuntScript::ApplyForce(float force) {
  // The push follows the obstacle's forward direction, not the figure's. It needs an obstacle and
  // at least one collider, as LeadBody throws on an empty list.
  Shove(LeadBody(Body().colliders), obstacle->transform().Forward(), force);
}

void StuntScript::Celebrate() {
  if (!isRagdoll) PlayCelebration();
}

void StuntScript::CompleteLevel(VirtualCamera& camera) {
  UIManager::Instance->LevelComplete();
  camera.lookAt = Carrier();
}

}  // namespace Taluvex
