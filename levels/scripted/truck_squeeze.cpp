/*
 * Brings two trucks together while the stuntman jumps in between. Their drives and wheels share
 * one pace, which drops with his slow-down and rises again in the delayed blend, where the
 * explosion is also scheduled. The end of the first drive tips both trucks. A success flag, set by
 * the celebration, shuts out later sequence calls.
 */
#include "levels/scripted/truck_squeeze.h"

#include "platform/engine/console.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {
namespace {

void KickUpAndDrop(Ref<Transform> truck, float pitch) {
  Sequence(truck)
      .Append(tween::Rotate(truck, {pitch, 0, 0}, 0.5f).SetEase(Ease::OutSine))
      .Append(tween::Rotate(truck, kZero, 0.75f).SetEase(Ease::OutBounce));
}

}  // namespace

void LevelSix::FirstSequence() {
  if (_isSucceed) return;
  // Both drives last equally long and always get the same pace, so the arrival of one can stand
  // for both.
  _truckOneMover = CloseIn(truckTransOne, 0, truckDuration).OnComplete([this] { DropSequence(); });
  _truckTwoMover = CloseIn(truckTransTwo, 0, truckDuration);
  RotateWheels();
  PincerStunt::FirstSequence();
}

void LevelSix::SecondSequence() {
  if (_isSucceed) return;
  JumpIn({.coastSeconds = kSlowDownSeconds, .zoomFrom = 25, .zoomTo = 10, .zoomEase = Ease::InQuint},
         [this](float pace) { TruckSpeed(pace); });
}

void LevelSix::ThirdSequence() {
  if (!_isSucceed) PincerStunt::ThirdSequence();
}

void LevelSix::DelayedBlend() {
  SlideFinished(500);
  SpeedUp(0.5f, [this](float pace) { TruckSpeed(pace); });
}

void LevelSix::TruckSpeed(float pace) {
  _truckOneMover.SetTimeScale(pace);
  _truckTwoMover.SetTimeScale(pace);
  SetWheelPace(pace);
}

void LevelSix::DropSequence() {
  KickUpAndDrop(truckTransOne, 15);
  // The trucks face each other, so the opposite pitch mirrors the first one's movement.
  KickUpAndDrop(truckTransTwo, -15);
}

void LevelSix::SlideFinished(int delay) {
  StartTask(this, SlideFinishedAsync(delay));
}

Routine LevelSix::SlideFinishedAsync(int delay) {
  co_await Milliseconds(delay);
  // An explosion that is already playing is left to run on.
  if (!explosionParticle->IsPlaying()) explosionParticle->Play();
}

void LevelSix::PlayCelebration() {
  // The flag is set before the base celebration runs, so a repeated call does nothing.
  if (!std::exchange(_isSucceed, true)) PincerStunt::PlayCelebration();
}

void LevelSix::DelayedFail() {
  console::Info("Failed Six");
  PincerStunt::DelayedFail();
}

}  // namespace Taluvex
