/*
 * Moves a directional light through one day in a routine that counts the remaining time down and
 * derives rotation, colour and intensity from the share that has passed.
 */
#include "gameplay/world/day_night_cycle_lighting.h"

#include "platform/engine/console.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {
namespace {

constexpr float kStepSeconds = 0.033f;

}  // namespace

void DayNightCycleLighting::OnCreate() {
  if (!Instance) Instance = this;
}

void DayNightCycleLighting::StartDayLightTransition(float dayLength) {
  // Set even while a day is running: the running routine then takes on the new length and begins
  // again at progress 0.
  m_DayLength = m_RemainingTimeOfDayNightCycle = dayLength;
  if (_day.IsRunning()) console::Warning("DayLight Transtion already running");
  _day.StartIfIdle(*this, RunDay());
}

Routine DayNightCycleLighting::RunDay() {
  while (m_RemainingTimeOfDayNightCycle > 0) {
    // With 30 of 120 seconds left, the progress is 0.75. A length of 0 never reaches this
    // division, as the loop ends first.
    DayLightTransitionAsLinearInterpolation(1 - m_RemainingTimeOfDayNightCycle / m_DayLength);
    m_RemainingTimeOfDayNightCycle -= kStepSeconds;
    co_await Seconds(kStepSeconds);
  }
}

void DayNightCycleLighting::DayLightTransitionAsLinearInterpolation(float progress) {
  // Blends each angle by itself, so a sweep from 0 to 270 degrees passes 135 and does not take the
  // shorter way round.
  const Vec3 angles =
      Lerp(eulerAngleOfDirectionalLightOnSunRise, eulerAngleOfDirectionalLightOnSunSet, Clamp01(progress));
  directionalLight->transform().SetLocalRotation(Euler(angles));
  directionalLight->color = GetDirectionalLightColorThroughDayCycle(progress);
  directionalLight->intensity = GetDirectionalLightIntensityThroughDayCycle(progress);
}

Color DayNightCycleLighting::GetDirectionalLightColorThroughDayCycle(float progress) const {
  return directionalLightingColorThroughCycle.Evaluate(progress);
}

float DayNightCycleLighting::GetDirectionalLightIntensityThroughDayCycle(float progress) const {
  return directionalLightIntensityMultiplier * directionalLightIntensityThroughCycle.Evaluate(progress);
}

}  // namespace quorin::gameplay
