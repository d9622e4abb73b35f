/*
 * Moves a rider and his vehicle along two paths by the same distance per update, and poses him
 * between slow-down and resumption. The wheels spin from the first frame, before the run begins.
 * When either path changes shape, its follower is resynced with it. In a fall, the vehicle passes
 * from its path to physics.
 */
#include "levels/scripted/vehicle_ride.h"

#include "game/hud/ui_manager.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {

level11::level11() : ScriptedStunt({.limbs = kLegsAndHead, .holdSeconds = 1.5f, .fadeSeconds = 1.25f}) {
  rider.turnsWithPath = true;
}

void level11::OnFirstFrame() {
  ScriptedStunt::OnFirstFrame();
  RotateWheels();
}

void level11::RotateWheels() {
  for (const Ref<Transform>& wheel : wheels) {
    if (wheel) KeepTurning(tween::Rotate(wheel, {1, 0, 0}, 0.3f));
  }
}

void level11::UpdateDistance(float pathSpeed) {
  if (!pathCreator) return;
  ScriptedStunt::UpdateDistance(pathSpeed);
  _vehicle.Advance(*carTransform, *rampCarPath, pathSpeed);
}

void level11::FollowPathUpdates() {
  // The handlers dereference the paths, so they are added only when both exist.
  if (!pathCreator || !rampCarPath) return;
  pathCreator->updated.Add(this, &level11::OnPathChangedCharacter);
  rampCarPath->updated.Add(this, &level11::OnPathChangedBike);
}

void level11::OnPathChangedCharacter() {
  rider.Resync(Carrier(), *pathCreator);
}

void level11::OnPathChangedBike() {
  _vehicle.Resync(*carTransform, *rampCarPath);
}

void level11::FirstSequence() {
  isRunning = true;
}

void level11::SecondSequence() {
  ChangeAnimation("sit", "jump");
  SetCameraPriorities({1, 2, 0});
  BlendToStandstill(slowDownWaitTime);
}

void level11::ThirdSequence() {
  Resume();
  // The pose outlasts Continue by 1.25 seconds; only then does the third camera get the highest
  // priority and the blend go out.
  After(1.25f, [this] { DelayedBlend(); });
}

void level11::DelayedBlend() {
  SetCameraPriorities({1, 2, 3});
  BlendOut();
}

void level11::ActiveRun() {
  PlayOn("jump", "sit");
}

void level11::RagdollControl(bool activate) {
  ScriptedStunt::RagdollControl(activate);
  if (!firePrefab->IsPlaying()) firePrefab->Play();
  // A kinematic body ignores forces, so this must come before `ApplyForce` for the push to move
  // the vehicle.
  VehicleBody().SetKinematic(false);
  VehicleBody().SetGravity(true);
  WatchFallWith(*vCam2);
}

void level11::ApplyForce(float force) {
  // The negative force along the right axis is what sends it left.
  Shove(VehicleBody(), obstacle->transform().Right(), -force);
}

Rigidbody& level11::VehicleBody() const {
  // The body is looked up at each call and dereferenced unchecked, so the vehicle must carry one.
  return *carTransform->object().Get<Rigidbody>();
}

void level11::PlayCelebration() {
  isRunningOn = false;
  UIManager::Instance->LevelComplete();
}

}  // namespace Taluvex
