/*
 * Builds the stunt around the break of the pinata, which `PinataBreak` plays as one step.
 * `_isPinataBroken` is set there and never cleared, so from then on `OnFrame` moves the baby along
 * its path. A fall shares only part of the break: the obstacle goes and the third camera looks at
 * the success target.
 */
#include "levels/scripted/pinata.h"

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelSeven::OnFrame() {
  GrannyStunt::OnFrame();
  if (_isPinataBroken) _babyRider.Advance(babyObject->transform(), *babyPath, speed);
}

void LevelSeven::FirstSequence() {
  SetCameraPriorities({3, 2, 1});
  GrannyStunt::FirstSequence();
}

void LevelSeven::BeginStunt() {
  ChangeAnimation("Run", "PINATABREAK");
  SetCameraPriorities({2, 3, 1});
}

void LevelSeven::ThirdSequence() {
  SetCameraPriorities({2, 1, 3});
  Resume(2.25f);
  // The granny's animation is back at full speed 1 second into his resume of 2.25, so she moves
  // normally before he does.
  After(1, [this] { grannyAnimator->speed = 1; });
}

void LevelSeven::PinataBreak() {
  _isPinataBroken = true;
  if (!glowParticlePrefab->IsPlaying()) glowParticlePrefab->Play();
  StepGrannyAside();
  ClearObstacleAndTakeInTheParty();
  StopSlamming("CLAP");

  brokernPinataHolder->object().SetActive(true);
  solidPinata->object().SetActive(false);
  for (const Ref<Collider>& collider : brokenColliders) collider->object().SetActive(false);
  babyObject->Get<Animator>()->SetBool("DANCE", true);
}

void LevelSeven::StepGrannyAside() {
  const Ref<Transform> granny = grannyAnimator->transform();
  // The turn is joined to the step and not appended, so both run together and are over after
  // `grannyDuration`.
  Sequence(granny)
      .Append(tween::MoveX(granny, grannyDistance, grannyDuration).SetEase(Ease::Linear))
      .Join(tween::Rotate(granny, {0, 25, 0}, grannyDuration));
}

void LevelSeven::ClearObstacleAndTakeInTheParty() {
  obstacle->SetActive(false);
  vCam3->lookAt = successTarget->transform();
}

void LevelSeven::ActiveRun() {
  PlayOn("PINATABREAK", "Run");
}

void LevelSeven::StageFall() {
  ClearObstacleAndTakeInTheParty();
}

}  // namespace Taluvex
