/*
 * Moves rider, bike and train separately, so that the rider can leave the bike in mid-air. The
 * train starts with the run, and the second sequence detaches the bike and sends it to its drop
 * point. Continue leads to a tweened landing that ends in the celebration, or to a fall.
 */
#include "levels/pose/electric_wire.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelElectricWire::OnFirstFrame() {
  BaseClassCorvel::OnFirstFrame();
  rider.turnsWithPath = true;
}

void LevelElectricWire::FirstSequence() {
  isRunning = true;
  _trainMover = tween::MoveX(trainTransform, 150, 15).SetEase(Ease::Linear);
}

void LevelElectricWire::SecondSequence() {
  BaseClassCorvel::SecondSequence();
  LetGoOfBike();
  rider.turnsWithPath = false;
}

void LevelElectricWire::LetGoOfBike() {
  // Both tweens share this time, so the bike reaches its drop point just as its nose reaches its
  // aim.
  constexpr float kSeconds = 0.5f;
  _bikeMover = tween::Move(bikeTransform, kBikeDrop, kSeconds).SetEase(Ease::Linear).OnComplete([this] {
    DropBike();
  });
  _bikeLooker = tween::LookAt(bikeTransform, kBikeAim, kSeconds).SetEase(Ease::Linear);
  bikeTransform->SetParent(nullptr);
}

void LevelElectricWire::DropBike() {
  bikeCollider->SetEnabled(true);
  bikeCollider->AttachedBody()->SetGravity(true);
}

void LevelElectricWire::SlowDownAnimation(float pace) {
  animator->speed = pace;
  for (const Tween& motion : {_bikeMover, _bikeLooker, _trainMover}) motion.SetTimeScale(pace);
}

void LevelElectricWire::OnContinue() {
  Resume();
}

void LevelElectricWire::ActiveRun() {
  if (isRagdoll) return;
  isRunning = false;
  ChangeCamera(vCam2, vCam3);
  animator->speed = 1;
  // The landing takes over once the run is off. It starts gently and gathers speed, and
  // celebrating waits until he has arrived.
  tween::Move(Carrier(), kLanding, 0.5f).SetEase(Ease::InQuad).OnComplete([this] { Celebrate(); });
}

void LevelElectricWire::RagdollControl(bool activate) {
  if (isRagdoll) return;
  isRunning = false;
  Fall(activate, {.switches = {.solidity = false}});
  electric->Play();
  // He may fall before or after the bike drops by itself. Dropping just sets two switches, so
  // doing it twice is harmless.
  DropBike();
  MoveCarForward();
  After(1, [this] { MoveCarForward(); });
}

void LevelElectricWire::MoveCarForward() {
  // Called at the fall and one second later, which makes two pushes of 5 newton seconds.
  bikeCollider->AttachedBody()->AddForce(kForward * 5.f, ForceMode::Impulse);
}

}  // namespace Taluvex
