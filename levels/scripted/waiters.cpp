/*
 * Walks two waiters towards each other and slows them with the stuntman's jump. Their movement and
 * their animation take the same pace. The delayed blend ends the walks for good, after which
 * either a fall scatters the trays' loads and switches the waiters' ragdolls, or the celebration
 * turns them and serves the plate.
 */
#include "levels/scripted/waiters.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {
namespace {

Ref<Animator> AnimatorOf(const Transform& waiter) {
  return waiter.Child(0).Child(0).object().Get<Animator>();
}

void Cheer(Transform& waiter, Animator& animator, float heading) {
  // The slow-down may have left the animator's speed near 0, at which the cheer would hardly move.
  animator.speed = 1;
  animator.SetBool("Celebrate", true);
  animator.SetBool("Walk", false);
  tween::Rotate(waiter, {0, heading, 0}, 0.25f);
}

}  // namespace

void Level10::OnFirstFrame() {
  // The animators are looked up once here, because the pace changes, the fall and the celebration
  // all dereference them.
  PincerStunt::OnFirstFrame();
  _waiterOneAnimator = AnimatorOf(*waiterOneTransform);
  _waiterTwoAnimator = AnimatorOf(*waiterTwoTransform);
}

void Level10::FirstSequence() {
  _waiterOneMover = CloseIn(waiterOneTransform, kWaiterOneEndZ, walkDuration);
  // The walks end 1.5 units apart, at z = -0.5 and z = 1.
  _waiterTwoMover = CloseIn(waiterTwoTransform, kWaiterTwoEndZ, walkDuration);
  PincerStunt::FirstSequence();
}

void Level10::SecondSequence() {
  JumpIn({.coastSeconds = kSlowDownSeconds, .zoomFrom = 5, .zoomTo = 3, .zoomEase = Ease::Linear},
         [this](float pace) { SetWaiterPace(pace); });
}

void Level10::SetWaiterPace(float pace) {
  _waiterOneMover.SetTimeScale(pace);
  _waiterTwoMover.SetTimeScale(pace);
  // Without this, their legs would go on walking at full speed while their bodies slow down.
  _waiterOneAnimator->speed = pace;
  _waiterTwoAnimator->speed = pace;
}

void Level10::DelayedBlend() {
  // The waiters stay where the slow-down has brought them, as a killed tween does not resume.
  _waiterOneMover.Kill();
  _waiterTwoMover.Kill();
}

void Level10::RagdollControl(bool activate) {
  PincerStunt::RagdollControl(activate);
  ScatterTrays();
  SwitchRagdoll(*_waiterOneAnimator, w1Colliders, activate);
  SwitchRagdoll(*_waiterTwoAnimator, w2Colliders, activate);
}

void Level10::ScatterTrays() {
  for (const Ref<Collider>& piece : brokenColliders) {
    // Each piece must have a rigid body attached, since the result is used unchecked.
    const Ref<Rigidbody> body = piece->AttachedBody();
    // Physics must take over the piece first, as a kinematic body would not react to the blast.
    body->SetKinematic(false);
    body->SetGravity(true);
    body->AddExplosionForce(power, piece->transform().Position(), radius, lift);
  }
}

void Level10::PlayCelebration() {
  for (const Ref<SceneObject>& tray : trays) tray->SetActive(false);
  Cheer(*waiterTwoTransform, *_waiterTwoAnimator, 90);
  Cheer(*waiterOneTransform, *_waiterOneAnimator, -90);
  plateRef->SetPosition(referenceTrans->Position());
  plateRef->SetRotation(referenceTrans->Rotation());
  PincerStunt::PlayCelebration();
}

}  // namespace Taluvex
