#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/math/gradient.h"
#include "platform/render/drawables/directional_light.h"
#include "platform/routine/solo_routine.h"

namespace quorin::gameplay {

/// Takes the scene's sun through a day. Progress runs from 0 at sunrise to 1 at sunset.
class DayNightCycleLighting final : public Component {
 public:
  /// The first one made.
  static inline Ref<DayNightCycleLighting> Instance;

  Ref<DirectionalLight> directionalLight;
  Gradient directionalLightingColorThroughCycle;
  float directionalLightIntensityMultiplier = 0.35f;
  Curve directionalLightIntensityThroughCycle;
  Vec3 eulerAngleOfDirectionalLightOnSunRise{0};
  Vec3 eulerAngleOfDirectionalLightOnSunSet{0};
  std::vector<Ref<Component>> nonDirectionalLights;  ///< The cycle leaves them as they are.

  /// Runs a day of that many seconds, which ends at most one step short of sunset. A day that is already
  /// running warns, and starts over with the new length.
  void StartDayLightTransition(float dayLength);
  bool IsDayLightTransitionAlreadyRunning() const { return _day.IsRunning(); }

  /// Puts the light at that progress.
  void DayLightTransitionAsLinearInterpolation(float progress);
  void ResetDayLightTransitionAsLinearInterpolation() { DayLightTransitionAsLinearInterpolation(0); }

  Color GetDirectionalLightColorThroughDayCycle(float progress) const;
  float GetDirectionalLightIntensityThroughDayCycle(float progress) const;

  void OnCreate() override;

 private:
  Routine RunDay();

  float m_DayLength = 0;
  float m_RemainingTimeOfDayNightCycle = 0;
  SoloRoutine _day;
};

}  // namespace quorin::gameplay
