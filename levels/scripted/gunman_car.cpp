/*
 * Drives the car in at an even pace while the muzzle flashes run as a task of their own, then
 * plays the jump and the getaway. The drive is kept in `hazardMover`. Either man can go down:
 * `KillerRagdollControl` fells the gunman, while `RagdollControl` fells the stuntman and leaves
 * the gunman to celebrate.
 */
#include "levels/scripted/gunman_car.h"

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelNine::OnFirstFrame() {
  KillerStunt::OnFirstFrame();
  killerAnimator = killerTransform->object().Get<Animator>();
}

void LevelNine::FirstSequence() {
  MuzzleLoop(loopNumberMuzzleFlash, delayBetweenMuzzleFlash);
  KillerStunt::FirstSequence();
  hazardMover = tween::MoveX(carTransform, kCarStopX, carDuration).SetEase(Ease::Linear);
}

void LevelNine::MuzzleLoop(int count, int delay) {
  StartTask(this, MuzzleLoopAsync(count, delay));
}

Routine LevelNine::MuzzleLoopAsync(int loopNumber, int delay) {
  for (int flash = 0; flash < loopNumber; ++flash) {
    if (muzzleFlash) muzzleFlash->Play();
    // The wait follows the last flash too: 3 flashes with a delay of 200 go off at about 0, 200
    // and 400 milliseconds, and the loop ends at about 600. A count of zero gives no flash.
    co_await Milliseconds(delay);
  }
}

void LevelNine::RotateWheels() {
  SpinWheels(wheels);
}

void LevelNine::SecondSequence() {
  FreezeIn("BonetJump");
}

void LevelNine::ThirdSequence() {
  SetCameraPriorities({1, 2, 3});
  Resume();
  After(1.25f, [this] { Thaw(0.5f); });
}

void LevelNine::ActiveRun() {
  PlayOn("BonetJump", "Run");
  DriveOff();
}

void LevelNine::DriveOff() {
  // His z gives the car's x, so the further down the set the stunt is, the further the car goes.
  const float getawayX = transform().Position().z + 5;
  // The drive is appended after the shakes, so the car leaves only once they are over. If he
  // stands at z 30, it goes to x 35.
  Sequence(this)
      .Append(tween::ShakeScale(carTransform, 0.15f, {.strength = 0.5f, .vibrato = 2, .randomness = 45})
                  .SetLoops(3))
      .Append(tween::MoveX(carTransform, getawayX, 2).SetEase(Ease::OutCirc));
}

void LevelNine::KillerRagdollControl(bool activate) {
  // Once the stuntman is down the gunman is celebrating, and going limp would break that off.
  if (isRagdoll) return;
  SwitchRagdoll(*killerAnimator, killerColliders, activate);
  // `at` throws on an empty list, so the scene must give him at least one gun.
  guns.at(0)->SetActive(false);
}

void LevelNine::ApplyForce(float force) {
  Shove(LeadBody(killerColliders), obstacle->transform().Forward(), force);
}

void LevelNine::RagdollControl(bool activate) {
  KillerStunt::RagdollControl(activate);
  tween::Rotate(killerTransform, kZero, 0.2f);
  for (const Ref<SceneObject>& gun : guns) gun->SetActive(false);
  killerAnimator->SetBool("Celebrate", true);
}

}  // namespace Taluvex
