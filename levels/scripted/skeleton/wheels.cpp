/*
 * Each wheel turns by its own endless tween, and all of these share one identifier, through which
 * a single call changes the pace of them all.
 */
#include "levels/scripted/skeleton/wheels.h"

#include "platform/tween/transform_tweens.h"

namespace Taluvex {

void SpinWheels(const Wheels& wheels) {
  for (const Ref<Transform>& wheel : wheels) {
    // Half a turn in 0.3 seconds makes 100 turns a minute at full pace.
    if (wheel) KeepTurning(tween::RotateBy(wheel, {180, 0, 0}, 0.3f));
  }
}

void KeepTurning(Tween turn) {
  turn.SetEase(Ease::Linear).SetLoops(Tween::kForever).SetId(std::string(kWheelTweenId));
}

void SetWheelPace(float pace) {
  tween::WithId(kWheelTweenId, [pace](Tween spin) { spin.SetTimeScale(pace); });
}

}  // namespace Taluvex
