/*
 * Plays a chase in which a lady on a scooter breaks through a wall and the stuntman drops low to
 * let her pass over him. His height, his push forward and her drive are separate tweens, so each
 * can take its own pace. Continue speeds them up from a standstill and schedules the completion.
 * After a fall, per-frame pushes make his limp body travel with her until gravity is switched on.
 */
#include "levels/pose/scooter.h"

#include <utility>

#include "platform/engine/timing.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void LevelMobilityScooter::OnFrame() {
  BaseClassCorvel::OnFrame();
  if (!_wallBroken && ladyTransform->Position().z > kWallBreak) {
    // Latched before the break, so the pieces are pushed once although she stays beyond the mark.
    _wallBroken = true;
    BreakWall();
  }
  if (_isRidingAlong) RideAlong();
}

void LevelMobilityScooter::BreakWall() {
  for (const Ref<Rigidbody>& piece : wallRB) {
    // Must precede the push, because a kinematic body takes no force.
    piece->SetKinematic(false);
    piece->AddForce(kForward * 5.f, ForceMode::Impulse);
  }
}

void LevelMobilityScooter::FirstSequence() {
  ChangeAnimation(Player::IDLE, Player::BACK_RUN);
  isRunning = true;
  _ladyMover = tween::MoveZ(ladyTransform, kDriveEnd, ladyDuration).SetEase(Ease::Linear);
  After(0.5f, [this] { StopCamera(); });
  After(0.7f, [this] { ForwardLook(); });
}

void LevelMobilityScooter::StopCamera() {
  vCam1->follow = nullptr;
}

void LevelMobilityScooter::ForwardLook() {
  ChangeAnimation(Player::BACK_RUN, Player::RUN);
}

void LevelMobilityScooter::SecondSequence() {
  if (std::exchange(_secondDone, true)) return;
  ChangeAnimation(Player::RUN, Player::INTERACTION);
  ChangeCamera(vCam1, vCam2);
  isRunning = false;
  // The wait in the drop below lasts from 0.25 to 1.25 seconds, so at 0.88 the slowing begins
  // while he rests at -0.4.
  After(0.88f, [this] { SlowToStandstill(); });

  constexpr float kFirstStep = -0.4f;
  _upMover = Sequence(transform())
                 .Append(Drop(transform().LocalPosition().y, kFirstStep, 0.25f))
                 .AppendInterval(1)
                 .Append(Drop(kFirstStep, -1, 0.5f));
}

/// Moves only his local height, since the push moves him along z at the same time.
Tween LevelMobilityScooter::Drop(float from, float to, float seconds) {
  const auto setHeight = [this](float height) {
    // Read anew at every step, so x and z keep what other movements have made of them.
    const Vec3 position = transform().LocalPosition();
    transform().SetLocalPosition({position.x, height, position.z});
  };
  return tween::Float(transform(), from, to, seconds, setHeight).SetEase(Ease::Linear);
}

void LevelMobilityScooter::SlowDownAnimation(float pace) {
  animator->speed = pace;
  _ladyMover.SetTimeScale(pace);
  ladyAnimator->speed = pace;
  _upMover.SetTimeScale(pace);
}

void LevelMobilityScooter::OnContinue() {
  ChangeAnimation(Player::INTERACTION, Player::RUN);
  ClearScreen();
  // The push of an earlier click would never be sped up, and would hold him back for ever.
  _mover.Kill();
  // Created at a standstill; `ResetAnimation` gives it its pace as the speed-up proceeds.
  _mover = tween::MoveZ(transform(), kLanding, 1).SetEase(Ease::Linear).SetTimeScale(0);
  const auto setPace = [this](float pace) { ResetAnimation(pace); };
  // The quintic ease holds back at first: halfway through its time it has covered about 3 percent
  // of the rise.
  SpeedUp(2, setPace, Ease::InQuint);
  // Every click holds the lady up again, so only the last one may complete the level.
  _completion.Kill();
  _completion = tween::DelayedCall(this, 3, [this] { Celebrate(); });
  After(2, [this] { Changeto3rdCam(); });
}

void LevelMobilityScooter::ResetAnimation(float pace) {
  SlowDownAnimation(pace);
  _mover.SetTimeScale(pace);
  // Has to follow `SlowDownAnimation`, which sets her drive to the plain pace. At pace 0.5 he
  // moves at half speed and she drives at full speed.
  _ladyMover.SetTimeScale(2 * pace);
}

void LevelMobilityScooter::Changeto3rdCam() {
  if (!isRagdoll) ChangeCamera(vCam2, vCam3);
}

void LevelMobilityScooter::ActiveRun() {
  animator->speed = 1;
  ChangeAnimation(Player::INTERACTION, Player::RUN);
}

void LevelMobilityScooter::RagdollControl(bool activate) {
  if (isRagdoll) return;
  // Ends just the tweens on his own transform, in place of the fall's general clearing, because
  // the lady must drive on to carry him.
  tween::KillTweensOf(transform());
  Fall(activate, {.endsTweens = false, .switches = {.gravity = false, .solidity = false}});
  transform().Root().SetParent(ladyTransform);
  // Recorded before riding begins, so the first velocity is measured from here and not from an old
  // position.
  _lastLadyPosition = ladyTransform->Position();
  _isRidingAlong = true;
  After(1.5f, [this] { Gravity(); });
}

/// Limp bodies take no notice of their parents, so every change in the lady's velocity is passed on to them.
void LevelMobilityScooter::RideAlong() {
  // A frame without elapsed time would divide by zero. Returning before the exchange keeps the old
  // position, so her movement is counted in the next frame.
  if (timing::Delta() <= 0) return;
  const Vec3 position = ladyTransform->Position();
  const Vec3 velocity = (position - std::exchange(_lastLadyPosition, position)) / timing::Delta();
  // If she goes from 4 to 6 units a second, the body gets 2 once; at a steady speed it gets
  // nothing more.
  const Vec3 change = velocity - std::exchange(_lentVelocity, velocity);
  // A velocity change disregards mass, so light and heavy parts keep up with her equally.
  PushEveryPart(Body().colliders, change, ForceMode::VelocityChange);
}

void LevelMobilityScooter::Gravity() {
  // The pushes stop here, but the parts keep the speed they were lent and fall onwards from it.
  _isRidingAlong = false;
  for (const Ref<Collider>& collider : Body().colliders) collider->AttachedBody()->SetGravity(true);
}

void LevelMobilityScooter::PlayCelebration() {
  CompleteLevel(*vCam3);
}

}  // namespace Taluvex
