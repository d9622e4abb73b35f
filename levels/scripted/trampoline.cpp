/*
 * Takes the stuntman through bounce, pose and landing, and moves four cheerleaders by flags. The
 * landing starts a timed routine that triggers each one's jump animation and raises her flag; from
 * then on the frame update carries her along her path. A fall switches the animators and ragdolls
 * over together.
 */
#include "levels/scripted/trampoline.h"

#include <utility>

namespace Taluvex {

void Level15::OnFrame() {
  MidAirStunt::OnFrame();
  if (isCheerOneJump) MoveCheerleader(0, *cher1Path);
  // `chicks` holds Three before Two, so Two is entry 2 and Three is entry 1.
  if (isCheerTwoJump) MoveCheerleader(2, *cher2Path);
  if (isCheerThreeJump) MoveCheerleader(1, *cher3Path);
  if (isCheerFourJump) MoveCheerleader(3, *cher4Path);
}

void Level15::MoveCheerleader(std::size_t entry, const Path& path) {
  _cheerRiders.at(entry).Advance(*chicks.at(entry), path, speedChick);
}

void Level15::ChangeToJump() {
  ChangeAnimation("Run", "Jump");
}

void Level15::JumpOffTrampoline() {
  ChangeAnimation("Jump", "JumpDown");
  tween::Float(this, 0, 1, 2, [this](float blend) {
    animator->SetFloat("Blend", blend);
  }).SetEase(Ease::OutSine);
}

void Level15::SecondSequence() {
  SetCameraPriorities({1, 2});
  SlowToStandstill(kSlowDownSeconds);
}

void Level15::ThirdSequence() {
  CameraMove();
  Resume();
  ResumeAnimation();
}

void Level15::CameraMove() {
  MidAirStunt::CameraMove();
  vCam4->priority = 0;
}

void Level15::ActiveRun() {
  SetCameraPriorities({1, 2, 3});
  // This outranks the 3 given just above, so the landing camera wins.
  vCam4->priority = 4;
  for (const Ref<Animator>& dancer : chicksAnimator) dancer->SetTrigger("Dance");
  PlayOn("JumpDown", "Roll");
  ChicksDown();
}

void Level15::ChicksDown() {
  StartTask(this, ChicksDownAsync());
}

// The jumps start at 0, 0.6, 1.1 and 1.7 seconds, for Four, Two, Three and One. Four and Three set
// off along their paths 0.1 seconds after their animation is triggered, the other two at once.
Routine Level15::ChicksDownAsync() {
  chicksAnimator.at(7)->SetTrigger("Jump");
  co_await Milliseconds(100);
  isCheerFourJump = true;
  co_await Milliseconds(500);

  chicksAnimator.at(6)->SetTrigger("Jump");
  isCheerTwoJump = true;
  co_await Milliseconds(500);

  chicksAnimator.at(5)->SetTrigger("Jump");
  co_await Milliseconds(100);
  isCheerThreeJump = true;
  co_await Milliseconds(500);

  chicksAnimator.at(4)->SetTrigger("Jump");
  isCheerOneJump = true;
}

void Level15::RagdollControl(bool activate) {
  MidAirStunt::RagdollControl(activate);
  // A running animator would keep writing the bones' poses over the physics, so it is off while
  // the bodies are limp.
  for (const Ref<Animator>& dancer : chicksAnimator) dancer->SetEnabled(!activate);
  for (const ColliderList& cheerleader : colliderList) BlowAway(cheerleader.clColliders, activate);
}

void Level15::BlowAway(const Colliders& cheerleader, bool isLimp) const {
  constexpr float kLift = 5;
  if (cheerleader.empty()) return;
  SwitchRagdoll(cheerleader, isLimp);
  LeadBody(cheerleader).AddExplosionForce(power, obstacle->transform().Position(), radius, kLift);
}

void Level15::ApplyForce(float force) {
  // The exchange sets the flag and returns its old value, so only the first call gets through.
  if (!std::exchange(isCalledOne, true)) MidAirStunt::ApplyForce(force);
}

}  // namespace Taluvex
