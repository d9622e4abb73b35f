/*
 * Gives the heavy jumper a delayed start and the stuntman's pace in slow motion, then lets
 * Continue decide between running on and being pinned. The failure is played with animations and a
 * tween.
 */
#include "levels/pose/sandwich.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelFatSandwich::FirstSequence() {
  BaseClassCorvel::FirstSequence();
  After(fattyDuration, [this] { FattyJump(); });
}

void LevelFatSandwich::FattyJump() {
  fattyAnimator->SetBool(Player::IDLE, false);
  fattyAnimator->SetBool(Player::INTERACTION, true);
}

void LevelFatSandwich::SlowDownAnimation(float pace) {
  animator->speed = pace;
  fattyAnimator->speed = pace;
}

void LevelFatSandwich::OnContinue() {
  ChangeCamera(vCam2, vCam3);
  Resume();
  After(fartTImer, [this] { fart->Play(); });
}

void LevelFatSandwich::ActiveRun() {
  if (isRagdoll) return;
  animator->speed = 1;
  ChangeAnimation(Player::INTERACTION, Player::RUN);
}

void LevelFatSandwich::RagdollControl(bool /*activate*/) {
  if (isRagdoll) return;
  // Set before the rest, so that a second call, or the end of the dodge, returns at once.
  isRagdoll = true;
  isRunning = false;
  // The path's tween has to go before the slide below starts, or both would move him.
  playerMover.Kill();
  animator->SetBool(Player::FAIL, true);
  continueButton->object().SetActive(false);
  tween::Move(transform(), kEscapeSpot, 0.5f).OnComplete([this] { animator->Play("escape"); });
  // The slide takes half a second, which leaves about 1.5 seconds of "escape" before the failure
  // is declared.
  After(2, [this] { DelayedFail(); });
}

}  // namespace Taluvex
