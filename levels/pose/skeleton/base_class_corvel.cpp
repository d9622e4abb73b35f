/*
 * Plays the pose pattern with one rig's animator names. Each step changes from the state that the
 * step before it set, so they must come in the order `FirstSequence`, `SecondSequence`,
 * `ActiveRun`, `PlayCelebration`.
 */
#include "levels/pose/skeleton/base_class_corvel.h"

namespace Taluvex {

BaseClassCorvel::BaseClassCorvel(Pattern pattern) : PoseStunt(std::move(pattern)) {
  speed = 5;
}

void BaseClassCorvel::FirstSequence() {
  ChangeAnimation(Player::IDLE, Player::RUN);
  isRunning = true;
}

void BaseClassCorvel::SecondSequence() {
  ChangeCamera(vCam1, vCam2);
  ChangeAnimation(Player::RUN, Player::INTERACTION);
  SlowToStandstill();
}

void BaseClassCorvel::ActiveRun() {
  if (isRagdoll) return;
  isRunning = true;
  animator->speed = 1;
  ChangeAnimation(Player::INTERACTION, Player::RUN);
}

void BaseClassCorvel::StopAndFall(bool activate) {
  isRunning = false;
  // Left alive, the resume would set `isRunning` again on completing, and the fallen man would run
  // on.
  playerMover.Kill();
  Fall(activate, {.endsTweens = false, .switches = {.solidity = false}});
}

void BaseClassCorvel::PlayCelebration() {
  ChangeAnimation(Player::RUN, Player::CELEBRATE);
  isRunning = false;
  CompleteLevel(*vCam3);
}

}  // namespace Taluvex
