/*
 * Takes the stuntman through the leap, the landing and the jump back, and sets the couple's
 * animator flags to match. `ThirdSequence` resumes him with `AfterJump` as its callback, which
 * starts the jump back, and `ActiveRun` readies the way out. Both endings go through `BeginKiss`,
 * so the girl kisses either way; a fall adds the boy's kiss, the celebration the stuntman's.
 */
#include "levels/scripted/couple.h"

namespace Taluvex {
namespace {

void LeanIn(Animator& lover) {
  lover.SetBool("KissAttempt", true);
  lover.SetBool("IdleLook", false);
}

void Kiss(Animator& lover) {
  lover.SetBool("KissAny", true);
  lover.SetBool("KissAttempt", false);
}

}  // namespace

void Level13::OnFirstFrame() {
  MidAirStunt::OnFirstFrame();
  npcGirlAnimator = npcGirlTransform->Child(0).object().Get<Animator>();
  npcBoyAnimator = npcBoyTransform->Child(0).object().Get<Animator>();
}

void Level13::SecondSequence() {
  ChangeAnimation("Run", "Jump");
  LeanIn(*npcGirlAnimator);
  LeanIn(*npcBoyAnimator);
  SetCameraPriorities({1, 2});
  SlowToStandstill(kSlowDownSeconds);
}

void Level13::ThirdSequence() {
  CameraMove();
  Resume(2, [this] { AfterJump(); });
  ResumeAnimation();
}

void Level13::AfterJump() {
  StartRoutine(Late());
}

Routine Level13::Late() {
  ChangeAnimation("Jump", "JumpBack");
  // `isRunningOn` is set a quarter of a second after the change of animation, so the jump back has
  // begun by then.
  co_await Seconds(0.25);
  isRunningOn = true;
}

void Level13::ActiveRun() {
  animator->speed = 1;
  obstacle->SetActive(false);
  lastTrigger->SetActive(true);
}

void Level13::RagdollControl(bool activate) {
  // This has to come before the kisses as well as the fall, or a late hit would give the boy a
  // kiss that the stuntman has won.
  if (gentrigger->isCollided) return;
  BeginKiss();
  Kiss(*npcBoyAnimator);
  MidAirStunt::RagdollControl(activate);
}

void Level13::BoyRagdollControl(bool activate) {
  SwitchRagdoll(*npcBoyAnimator, npcBoyColliders, activate);
}

void Level13::ApplyForceOnBoy(float force) {
  Shove(LeadBody(npcBoyColliders), obstacle->transform().Forward(), force);
}

void Level13::PlayCelebration() {
  BeginKiss();
  ChangeAnimation("JumpBack", "KissAny");
  StopAndComplete(*vCam1);
}

void Level13::BeginKiss() {
  // A fall and the celebration can both get here, and the check keeps a second call from starting
  // the particles again while they play.
  if (!kissParticle->IsPlaying()) kissParticle->Play();
  Kiss(*npcGirlAnimator);
}

}  // namespace Taluvex
