/*
 * Adds the granny to the scripted stunt by switching her animator's bools and passing the
 * slow-down's pace on to her.
 */
#include "levels/scripted/skeleton/granny_stunt.h"

#include <utility>

namespace Taluvex {

void GrannyStunt::OnFirstTap() {
  grannyAnimator->SetBool("Slam", true);
  ScriptedStunt::OnFirstTap();
}

void GrannyStunt::SecondSequence() {
  // `exchange` returns the old value, so the first call sees false and goes on, and later ones
  // return.
  if (std::exchange(_isCalledOnce, true)) return;
  BeginStunt();
  SlowToStandstill(kSlowDownSeconds, [this](float pace) { SlowGranny(pace); });
}

void GrannyStunt::RagdollControl(bool activate) {
  if (isRagdoll) return;
  Fall(activate, {});
  StopSlamming("Celebrate");
  StageFall();
}

void GrannyStunt::StopSlamming(std::string_view animation) {
  grannyAnimator->SetBool("Slam", false);
  grannyAnimator->SetBool(animation, true);
}

void GrannyStunt::CompleteLevelOnHim() {
  StopAndComplete(*vCam1);
  vCam1->lookAt = transform();
}

}  // namespace Taluvex
