/*
 * Slows the stuntman to a standstill, hands his limbs to the player and brings him back to speed.
 * `SlowToStandstill` starts the coast, the slowing of the animation and the wait for the handles
 * together; `Resume` clears the screen, schedules the pose's fade and speeds up the run and the
 * animation. Both set the pace through the virtual `SlowDownAnimation`, so whatever a level adds
 * there slows and resumes with him.
 */
#include "levels/pose/skeleton/pose_stunt.h"

#include <utility>

#include "game/hud/ui_manager.h"
#include "platform/engine/timing.h"
#include "platform/render/camera.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {
namespace {

constexpr float kHandleSeconds = 0.15f;

}  // namespace

void PoseStunt::OnFirstFrame() {
  StuntScript::OnFirstFrame();
  uiButton = continueButton->object().Get<UiRect>();
  _mainCam = Camera::Main()->transform();
}

void PoseStunt::ChangeCamera(Ref<VirtualCamera> from, Ref<VirtualCamera> to) {
  // Because this swaps and does not assign, a second call with the same pair undoes the first.
  std::swap(from->priority, to->priority);
}

void PoseStunt::SlowToStandstill() {
  CoastToStop(_pattern.slowSeconds);
  SlowDown(_pattern.slowSeconds, [this](float pace) { SlowDownAnimation(pace); });
  StartRoutine(DelayActiveJoints());
}

void PoseStunt::SlowDownAnimation(float pace) {
  animator->speed = pace;
}

Routine PoseStunt::DelayActiveJoints() {
  // Taking the lateness off keeps the delay exact: a start at 10.00 that is 0.01 late is due at
  // 11.49 with a delay of 1.5, and if the wait ends at 11.50 the handles are 0.01 late in turn.
  const double due = timing::Now() - timing::Lateness() + _pattern.jointDelay;
  co_await Seconds(_pattern.jointDelay);
  // The handles pop up from the moment that the delay ran out, which lies somewhere in this frame.
  const timing::LateBy late(timing::Now() - due);
  // The targets go to the bones before any weight rises, or a limb would be pulled to wherever its
  // target last lay.
  Body().MoveTargetsToBones(kAllLimbs);
  for (const Limb limb : _pattern.limbs) ActivateLimb(limb);
}

void PoseStunt::ActivateLimb(Limb limb) {
  PopUp(HitBox(limb));
  FaceCamera(limb);
  TakePose([this, limb](float weight) { Body().Constraint(limb).weight = weight; });
}

void PoseStunt::FaceCamera(Limb limb) {
  tween::LookAt(HitBox(limb).transform().Child(0), _mainCam->Position(), kHandleSeconds);
}

void PoseStunt::ActivateJoints() {
  const Rig body = Body();
  body.MoveTargetsToBones(kAllLimbs);
  body.Constraint(Limb::RightArm).target->SetRotation(body.rightHand->Rotation());
  for (const Ref<SceneObject>& hitBox : body.hitBoxs) PopUp(*hitBox);
  TakePose([this](float weight) { AnimateWeight(weight); });
}

void PoseStunt::AnimateWeight(float weight) {
  Body().SetWeights(kAllLimbs, weight);
}

void PoseStunt::ClearScreen() {
  UIManager::Instance->DisableObjective();
  DeactivateHitBox();
  UIManager::Instance->DisableTutorial();
}

void PoseStunt::DeactivateHitBox() {
  // With the default times the fade starts 0.5 seconds after Continue and takes 2, so the pose
  // outlasts the 2 seconds of the resume by half a second.
  After(_pattern.holdSeconds, [this] { ReleasePose(_pattern.fadeSeconds); });
  ShrinkContinueButton();
  const Rig body = Body();
  for (const Ref<SceneObject>& hitBox : body.hitBoxs) {
    tween::Scale(hitBox->transform(), 0, kHandleSeconds).SetEase(Ease::InSine);
  }
}

void PoseStunt::Resume() {
  ClearScreen();
  // Kept in `playerMover` so that a fall in the middle of the resume can kill it before it sets
  // `isRunning`.
  playerMover = GatherSpeed(_pattern.resumeSeconds).OnComplete([this] { isRunning = true; });
  const auto setPace = [this](float pace) { SlowDownAnimation(pace); };
  SpeedUp(_pattern.resumeSeconds, setPace, Ease::InQuint);
}

}  // namespace Taluvex
