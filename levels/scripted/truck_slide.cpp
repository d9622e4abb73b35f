/*
 * Runs the truck and its wheels as tweens whose pace follows the stuntman's. The first sequence
 * starts them before the run itself, the second slows them to a standstill along with him, and
 * after Continue they stay slowed for another 1.5 seconds before they speed up again.
 */
#include "levels/scripted/truck_slide.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelThreeTest::FirstSequence() {
  _truckMover = tween::MoveZ(truckTransform, kTruckEndZ, truckDuration)
                    .SetEase(Ease::Linear)
                    .OnComplete(tween::KillAll);
  RotateWheels();
  ScriptedStunt::FirstSequence();
}

void LevelThreeTest::SecondSequence() {
  ChangeAnimation("Run", "Slide");
  SetCameraPriorities({1, 2, 0});
  BlendToStandstill(kSlowDownSeconds, [this](float pace) { TruckSpeed(pace); });
}

void LevelThreeTest::ThirdSequence() {
  SetCameraPriorities({1, 2, 3});
  Resume();
  After(1.5f, [this] { DelayedBlend(); });
}

void LevelThreeTest::DelayedBlend() {
  BlendOut();
  SpeedUp(1, [this](float pace) { TruckSpeed(pace); });
}

void LevelThreeTest::TruckSpeed(float pace) {
  // The drive and the wheels get the same pace, or the wheels would seem to slip on the road.
  _truckMover.SetTimeScale(pace);
  SetWheelPace(pace);
}

void LevelThreeTest::ActiveRun() {
  PlayOn("Slide", "Run");
}

void LevelThreeTest::RagdollControl(bool activate) {
  constexpr float kOverrun = 20;
  ScriptedStunt::RagdollControl(activate);
  // The target is measured from this object's own position: at z = -5 the truck ends at z = -25.
  tween::MoveZ(truckTransform, transform().Position().z - kOverrun, 1.5f).SetEase(Ease::OutCirc);
  WatchFallWith(*vCam3);
}

void LevelThreeTest::ApplyForce(float force) {
  ScriptedStunt::ApplyForce(-force);
}

}  // namespace Taluvex
