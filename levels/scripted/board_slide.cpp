/*
 * Sends a board along z at the stuntman while he is frozen in his slide and resumed. The board's
 * move is kept in `hazardMover`. The killer's fall and push are separate calls that work on his
 * own animator and colliders.
 */
#include "levels/scripted/board_slide.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void Level12::OnFirstFrame() {
  KillerStunt::OnFirstFrame();
  killerAnimator = killerTransform->Child(0).object().Get<Animator>();
}

void Level12::FirstSequence() {
  if (isRagdoll) return;
  KillerStunt::FirstSequence();
  hazardMover = tween::MoveZ(boardTransform, boardZValue, boardDuration)
                    .SetEase(Ease::Linear)
                    .OnComplete(tween::KillAll);
}

void Level12::SecondSequence() {
  // A man who has already fallen must not be put into the slide.
  if (!isRagdoll) FreezeIn("Slide");
}

void Level12::ThirdSequence() {
  Resume();
  // The resume starts at once, while the thaw and the third camera wait 1.5 seconds.
  After(1.5f, [this] { DelayedBlend(); });
}

void Level12::DelayedBlend() {
  SetCameraPriorities({1, 2, 3});
  Thaw(1);
}

void Level12::ActiveRun() {
  PlayOn("Slide", "Run");
}

void Level12::RagdollControl(bool activate) {
  KillerStunt::RagdollControl(activate);
  WatchFallWith(*vCam2);
}

void Level12::ApplyForce(float force) {
  KillerStunt::ApplyForce(-force);
}

void Level12::KillerRadgoll(bool activate) {
  SwitchRagdoll(*killerAnimator, killerColliders, activate);
}

void Level12::KillerForce(float force) {
  Shove(LeadBody(killerColliders), obstacle->transform().Forward(), -force);
}

void Level12::PlayCelebration() {
  StopAndComplete(*vCam1);
}

}  // namespace Taluvex
