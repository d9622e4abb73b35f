/*
 * Moves the engine's time scale and physics step from one pace to another along a curve. The
 * public calls choose the curve and the factor, and SetConfiguretionForTimeBending stores the
 * start, target and duration and enables the component. OnFrame blends until the duration has
 * passed, then applies the target and disables the component. Targets build on the pace read in
 * OnCreate, so factors do not pile up over several transitions.
 */
#include "gameplay/time/time_controller.h"

#include <algorithm>
#include <utility>

#include "platform/math/scalar.h"
#include "platform/scene/singleton.h"

namespace quorin::gameplay {

void TimeController::DoSlowMotion(bool isFromCurrentScale, float duration, float factor,
                                  const std::optional<Curve>& curve, Callback onEnd) {
  progressiveCurveForTimeBending = curve.value_or(curveMultiplierForSlowDownFactor);
  SetConfiguretionForTimeBending(isFromCurrentScale, duration, Clamp01(factor), std::move(onEnd));
}

void TimeController::DoFastMotion(bool isFromCurrentScale, float duration, float factor,
                                  const std::optional<Curve>& curve, Callback onEnd) {
  progressiveCurveForTimeBending = curve.value_or(curveMultiplierForRestoreFactor);
  SetConfiguretionForTimeBending(isFromCurrentScale, duration, std::clamp(factor, 1.f, 2.f),
                                 std::move(onEnd));
}

void TimeController::RestoreToInitialTimeScale(Callback onEnd) {
  progressiveCurveForTimeBending = curveMultiplierForRestoreFactor;
  SetConfiguretionForTimeBending(true, defaultDurationForRestore, defaultRestoreFactor, std::move(onEnd));
}

void TimeController::SetConfiguretionForTimeBending(bool isFromCurrentScale, float duration, float factor,
                                                    Callback onEnd) {
  if (factor == 0) factor = defaultSlowDownFactor;
  _initial = isFromCurrentScale ? Pace::OfEngine() : _onGameStart;
  // Both shrink or grow together, which keeps the number of physics steps per real second: a scale
  // of 1 with a step of 0.02 becomes, at factor 0.5, 0.5 with 0.01.
  _targeted = {_onGameStart.timeScale * factor, _onGameStart.physicsStep * factor};
  m_DurationForTimeTransation = duration == 0 ? defaultDurationForSlowDown : duration;
  m_CurrentTime = 0;
  OnTimeTransationEnd = std::move(onEnd);
  SetEnabled(true);
}

float TimeController::GetAbsoluteDeltaTime() const {
  // At a scale of 0 the division is impossible, so the real frame time is used.
  return m_AbsoluteTimeScale > 0 ? timing::Delta() / m_AbsoluteTimeScale : timing::RealDelta();
}

void TimeController::OnCreate() {
  KeepPersistentInstance(Instance, *this);
  _onGameStart = _targeted = Pace::OfEngine();
  m_AbsoluteTimeScale = _onGameStart.timeScale;
  SetEnabled(false);
}

void TimeController::OnFrame() {
  // Real time, because game time would stretch with the very scale that is changing.
  m_CurrentTime += timing::RealDelta();
  if (m_CurrentTime < m_DurationForTimeTransation) {
    const auto progress = static_cast<float>(m_CurrentTime / m_DurationForTimeTransation);
    const float weight = Clamp01(progressiveCurveForTimeBending.Evaluate(progress));
    Apply({Lerp(_initial.timeScale, _targeted.timeScale, weight),
           Lerp(_initial.physicsStep, _targeted.physicsStep, weight)});
    return;
  }

  Apply(_targeted);
  // Comes before the callback, as a transition started there enables the component again and must
  // stay enabled.
  SetEnabled(false);
  // A copy, since the callback may start the next transition and so replace itself.
  if (const Callback onEnd = OnTimeTransationEnd) onEnd();
}

void TimeController::Apply(Pace pace) {
  m_AbsoluteTimeScale = pace.timeScale;
  timing::SetScale(pace.timeScale);
  timing::SetPhysicsStep(pace.physicsStep);
}

}  // namespace quorin::gameplay
