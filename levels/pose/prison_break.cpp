/*
 * Times a slide against a gate that closes at a steady rate, both slowed together so that the gap
 * he must pass stays fair to the pose. After Continue he gets up and runs on, or a fall hands the
 * gate to an endless pounding loop.
 */
#include "levels/pose/prison_break.h"

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelPrisonBreak::FirstSequence() {
  BaseClassCorvel::FirstSequence();
  After(0.3f, [this] { GateMove(); });
  // Though scheduled second, the slide begins first, a tenth of a second before the gate moves.
  After(0.2f, [this] { Slide(); });
}

void LevelPrisonBreak::GateMove() {
  _gateMover = tween::MoveY(gateTransform, kClosedHeight, gateDuration).SetEase(Ease::Linear);
}

void LevelPrisonBreak::Slide() {
  ChangeAnimation(Player::RUN, Player::INTERACTION);
}

void LevelPrisonBreak::SecondSequence() {
  ChangeCamera(vCam1, vCam2);
  SlowToStandstill();
}

void LevelPrisonBreak::SlowDownAnimation(float pace) {
  animator->speed = pace;
  _gateMover.SetTimeScale(pace);
}

void LevelPrisonBreak::OnContinue() {
  ChangeCamera(vCam2, vCam3);
  Resume();
}

void LevelPrisonBreak::ActiveRun() {
  animator->speed = 1;
  ChangeAnimation(Player::INTERACTION, Player::RUN);
}

void LevelPrisonBreak::RagdollControl(bool activate) {
  if (isRagdoll) return;
  hitParticle->Play();
  Fall(activate, {.switches = {.solidity = false}});
  PoundForEver();
}

void LevelPrisonBreak::PoundForEver() {
  Sequence(this)
      .Append(tween::MoveY(gateTransform, 2.5f, 0.4f))
      .Append(tween::MoveY(gateTransform, 2.1f, 0.4f).OnComplete([this] { Force(); }))
      .SetLoops(Tween::kForever);
}

void LevelPrisonBreak::Force() {
  // Stopping first lets the effect start anew with every blow.
  hitParticle->Stop();
  // An impulse is divided by mass: a part of 1.5 kilograms gains 2 metres a second, a heavier one
  // less.
  PushEveryPart(Body().colliders, kUp * 3.f, ForceMode::Impulse);
  hitParticle->Play();
}

void LevelPrisonBreak::PlayCelebration() {
  ChangeAnimation(Player::RUN, Player::CELEBRATE);
  CompleteLevel(*vCam3);
}

}  // namespace Taluvex
