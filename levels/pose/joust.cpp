/*
 * Sets two ladies charging at the runner from opposite sides and, on Continue, swings both lances.
 * The end of each swing throws the opposite lady, unless the stuntman has fallen by then. Slow
 * motion reaches the three animators and the four tweens alike, which keeps charges, swings and
 * runner in step.
 */
#include "levels/pose/joust.h"

#include <utility>

#include "platform/tween/transform_tweens.h"

namespace Taluvex {
namespace {

Tween Charge(Transform& lady, float metres) {
  // The goal is relative to where she stands: from z -25, a charge of 50 ends at 25, at a steady 5
  // units a second.
  return tween::MoveZ(lady, lady.Position().z + metres, 10).SetEase(Ease::Linear);
}

Tween Swing(Transform& lance, Vec3 degrees) {
  return tween::LocalRotate(lance, degrees, 0.8f).SetEase(Ease::Linear);
}

void KnockOff(Animator& animator, PlayerCommonElements& lady, Transform& lance, Vec3 direction) {
  lady.transform().SetParent({});
  // A kinematic body ignores forces and gravity, so this frees the lance to drop as she is thrown.
  lance.object().Get<Rigidbody>()->SetKinematic(false);
  lance.object().Get<Collider>()->SetEnabled(true);
  SwitchRagdoll(animator, lady.colliders, true, {.solidity = false});
  // Along `dir1`, each part gets an impulse of (0, 7.5, 15).
  PushEveryPart(lady.colliders, direction * 15.f, ForceMode::Impulse);
}

}  // namespace

void LevelFatLadyJoust::FirstSequence() {
  BaseClassCorvel::FirstSequence();
  lady1Mover = Charge(*lady1Transform, 50);
  lady2Mover = Charge(*lady2Transform, -50);
}

void LevelFatLadyJoust::SecondSequence() {
  if (!std::exchange(play2ndOnce, true)) BaseClassCorvel::SecondSequence();
}

void LevelFatLadyJoust::SlowDownAnimation(float pace) {
  for (const Ref<Animator>& each : {animator, lady1Animator, lady2Animator}) each->speed = pace;
  for (const Tween& mover : {lady1Mover, lady2Mover, lance1Mover, lance2Mover}) mover.SetTimeScale(pace);
}

void LevelFatLadyJoust::OnContinue() {
  if (std::exchange(play3rdOnce, true)) return;
  Resume();
  After(1, [this] { SwitchCamera(); });
  // The callbacks cross over: lance 1 finishing its swing throws lady 2, and lance 2 throws lady
  // 1.
  lance1Mover = Swing(*lady1Lance, kLance1Struck).OnComplete([this] { Lady2Ragdoll(); });
  lance2Mover = Swing(*lady2Lance, kLance2Struck).OnComplete([this] { Lady1Ragdoll(); });
}

void LevelFatLadyJoust::SwitchCamera() {
  // Decided a second after Continue: a fallen man stays in the second camera's view, whose rig
  // rises to height 2.
  if (isRagdoll) {
    tween::MoveY(vCam2->transform().Root(), 2, 1);
  } else {
    ChangeCamera(vCam2, vCam3);
  }
}

void LevelFatLadyJoust::Lady1Ragdoll() {
  // Tested when the swing ends, so a fall during the swing still spares her.
  if (!isRagdoll) KnockOff(*lady1Animator, *lady1Element, *lady1Lance, dir2);
}

void LevelFatLadyJoust::Lady2Ragdoll() {
  if (!isRagdoll) KnockOff(*lady2Animator, *lady2Element, *lady2Lance, dir1);
}

void LevelFatLadyJoust::RagdollControl(bool activate) {
  if (isRagdoll) return;
  StopAndFall(activate);
  hitParticle->Play();
}

void LevelFatLadyJoust::ApplyForce(float force) {
  LeadBody(Body().colliders).AddForce(dir2 * force, ForceMode::Impulse);
}

}  // namespace Taluvex
