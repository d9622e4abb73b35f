/*
 * Freezes and thaws the hazard with the stuntman: one listener passes the pace of either change on
 * to `hazardMover` as its time scale.
 */
#include "levels/scripted/skeleton/killer_stunt.h"

namespace Taluvex {

void KillerStunt::FreezeIn(std::string_view move) {
  ChangeAnimation("Run", move);
  SetCameraPriorities({1, 2, 0});
  BlendToStandstill(kSlowDownSeconds, HazardPace());
}

void KillerStunt::Thaw(float seconds) {
  BlendOut();
  SpeedUp(seconds, HazardPace());
}

StuntScript::PaceListener KillerStunt::HazardPace() {
  return [this](float pace) { hazardMover.SetTimeScale(pace); };
}

}  // namespace Taluvex
