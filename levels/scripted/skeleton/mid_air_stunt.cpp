#include "levels/scripted/skeleton/mid_air_stunt.h"

#include "platform/engine/timing.h"

namespace Taluvex {

void MidAirStunt::CameraMove() {
  SetCameraPriorities({2, 1, 3});
}

void MidAirStunt::SlowDownSpaceTimeAsync() {
  StartTask(this, SlowdownAsync());
}

Routine MidAirStunt::SlowdownAsync() {
  constexpr float kDippedScale = 0.5f;
  _hasDipped = true;
  SlowDownTime(1, kDippedScale, Ease::InSine);
  co_await Milliseconds(1500);
  SlowDownTime(kDippedScale, 1, Ease::OutSine);
}

void MidAirStunt::SlowDownTime(float from, float to, Ease ease) {
  tween::Float(this, from, to, 0.5f, timing::SetScale).SetEase(ease);
}

void MidAirStunt::OnDestroy() {
  // The dip's task and tweens end with the scene, but the time scale is the engine's.
  if (_hasDipped) timing::SetScale(1);
}

}  // namespace Taluvex
