/*
 * Starts the stunt on the first tap and plays it through sequence assets. The tap raises
 * `OnFirstSequence`, whose handler performs the first asset, while Continue performs the third and
 * starts the way out of the pose. The second asset, the handles, the button and the fall are
 * separate public entry points. Every change of the legs' pose goes through `AnimateWeight`.
 */
#include "levels/scripted/prototype.h"

#include "game/stunt/stunt_tweens.h"
#include "platform/engine/input.h"
#include "platform/scene/scenes.h"

namespace Taluvex {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 1.5f;

}  // namespace

void LevelOne::OnFirstFrame() {
  OnFirstSequence.Add(this, &LevelOne::FirstSequenceHandler);
  // Comes after the handler is added, so that the routine cannot raise an event that nobody hears.
  StartRoutine(CheckTapRoutine());
  continueBtn->onClick.Add(this, &LevelOne::DeactivateHitBox);
  restartBtn->onClick.Add(this, &LevelOne::RestartScene);
}

void LevelOne::OnFrame() {
  // Stays set for good, so later taps change nothing.
  if (input::PointerPressed()) _isTapped = true;
}

Routine LevelOne::CheckTapRoutine() {
  co_await Until([this] { return _isTapped; });
  OnFirstSequence.Raise();
}

void LevelOne::FirstSequenceHandler() {
  firstSequence->PerformSequence(animator, "idle", "Run", path);
}

void LevelOne::FirstToSecondStateTransition() {
  secondSequence->PerformSequence(animator, "Run", "Jump", path);
}

void LevelOne::ActivateJoints() {
  MoveTargetsToBones(kBothLegs);
  for (const Ref<SceneObject>& hitBox : hitBoxs) stunt_tweens::PopUpHandle(hitBox->transform());
  stunt_tweens::TakePose(this, [this](float weight) { AnimateWeight(weight); });
}

void LevelOne::ActivateButton() {
  stunt_tweens::PopInButton(uiButton->transform());
}

void LevelOne::DeactivateHitBox() {
  thirdSequence->PerformSequence(animator, "Jump", "JumpDown", "Celebrate");
  // The pose holds for 0.5 s and then fades for 1.5 s, which frees the legs 2 s after the click.
  tween::DelayedCall(this, kHoldSeconds, [this] { DelayedCall(); });
  stunt_tweens::ShrinkButton(uiButton->transform());
  for (const Ref<SceneObject>& hitBox : hitBoxs) hitBox->SetActive(false);
}

void LevelOne::DelayedCall() {
  tween::Float(this, 1, 0, kFadeSeconds, [this](float weight) { AnimateWeight(weight); });
}

void LevelOne::RagdollControl(bool activate) {
  continueBtn->object().SetActive(false);
  // Precedes `DropPose`, or it would end the drop's own tween as well.
  tween::KillAll();
  stunt_tweens::DropPose(this, [this](float weight) { AnimateWeight(weight); });
  SwitchRagdoll(*animator, colliders, activate, {.solidity = false});
}

void LevelOne::ApplyForce(float force) {
  Shove(*animator->Bone(HumanBone::Hips)->object().Get<Rigidbody>(), obstacle->transform().Forward(), force);
}

void LevelOne::RestartScene() {
  scenes::Load(scenes::Active().name);
  tween::KillAll();
}

}  // namespace Taluvex
