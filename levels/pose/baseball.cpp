/*
 * Runs the girl's animator beside the stuntman's: she catches, slows with him, reaches out on
 * Continue, and ends sad or happy by the outcome. A fall sets the outcome for good, since a later
 * landing or second fall returns at once.
 */
#include "levels/pose/baseball.h"

#include <utility>

namespace Taluvex {

void LevelBaseballDodge::FirstSequence() {
  BaseClassCorvel::FirstSequence();
  After(0.7f, [this] { ChangeAnimation(Player::RUN, Player::INTERACTION); });
  After(1, [this] { girlAnimator->Play("catch"); });
}

void LevelBaseballDodge::SecondSequence() {
  // `exchange` returns the old flag, so the first call passes and repeats do nothing.
  if (!std::exchange(play2ndOnce, true)) BaseClassCorvel::SecondSequence();
}

void LevelBaseballDodge::SlowDownAnimation(float pace) {
  animator->speed = pace;
  girlAnimator->speed = pace;
}

void LevelBaseballDodge::FaceCamera(Limb limb) {
  if (limb != Limb::Head) BaseClassCorvel::FaceCamera(limb);
}

void LevelBaseballDodge::OnContinue() {
  if (std::exchange(play3rdOnce, true)) return;
  Resume();
  girlAnimator->Play("touch");
  ChangeCamera(vCam2, vCam3);
}

void LevelBaseballDodge::ActiveRun() {
  if (isRagdoll) return;
  BaseClassCorvel::ActiveRun();
  ChangeCamera(vCam3, vCam4);
  girlAnimator->SetBool("sad", true);
}

void LevelBaseballDodge::RagdollControl(bool activate) {
  if (isRagdoll) return;
  StopAndFall(activate);
  hitParticle->Play();
  girlAnimator->SetBool("happy", true);
  // Slow motion lowers her pace with his, so it is put back to 1 for her to rejoice at full speed.
  girlAnimator->speed = 1;
}

void LevelBaseballDodge::ApplyForce(float force) {
  LeadBody(Body().colliders).AddForce(kRight * force, ForceMode::Impulse);
}

}  // namespace Taluvex
