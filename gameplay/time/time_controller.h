#pragma once

#include <functional>
#include <optional>

#include "platform/engine/timing.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace quorin::gameplay {

/// Bends the engine's time scale and physics step along a curve, for slow motion, fast motion and the way
/// back.
///
/// Durations are real seconds, and factors are relative to the scale at which the controller was created. A
/// new transition replaces the running one, whose callback is then never called. The first controller
/// outlives its scene.
class TimeController final : public Component {
 public:
  using Callback = std::function<void()>;

  static inline Ref<TimeController> Instance;

  float defaultDurationForSlowDown = 2;  ///< Stands in for a duration of 0.
  float defaultSlowDownFactor = 0.5f;    ///< Stands in for a factor of 0.
  Curve curveMultiplierForSlowDownFactor{{0, 1}, {1, 0}};
  float defaultDurationForRestore = 2;
  float defaultRestoreFactor = 1;
  Curve curveMultiplierForRestoreFactor{{0, 0}, {1, 1}};  ///< Also the default of a fast motion.
  /// The curve of the running transition, from 0 at its start to 1 at its end, which the three kinds of
  /// transition set and a direct caller of `SetConfiguretionForTimeBending` may choose.
  Curve progressiveCurveForTimeBending;

  /// `factor` is limited to 0..1. The game stays slowed until the next transition.
  void DoSlowMotion(bool isFromCurrentScale = false, float duration = 0, float factor = 0,
                    const std::optional<Curve>& curve = {}, Callback onEnd = {});
  /// `factor` is limited to 1..2.
  void DoFastMotion(bool isFromCurrentScale = false, float duration = 0, float factor = 0,
                    const std::optional<Curve>& curve = {}, Callback onEnd = {});
  void RestoreToInitialTimeScale(Callback onEnd = {});
  /// Starts a transition along `progressiveCurveForTimeBending`.
  void SetConfiguretionForTimeBending(bool isFromCurrentScale, float duration, float factor, Callback onEnd);

  /// Holds the transition, or lets it go on.
  void EnableAndDisableComponent(bool isEnabled) { SetEnabled(isEnabled); }

  /// The time scale that this controller last applied.
  float GetAbsoluteTimeScale() const { return m_AbsoluteTimeScale; }
  /// The frame time as it would be without that scale.
  float GetAbsoluteDeltaTime() const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Pace {
    static Pace OfEngine() { return {timing::Scale(), timing::PhysicsStep()}; }

    float timeScale = 1;
    float physicsStep = timing::kPhysicsStep;
  };

  void Apply(Pace pace);

  Pace _onGameStart;
  Pace _initial;
  Pace _targeted;
  float m_AbsoluteTimeScale = 1;
  double m_CurrentTime = 0;  ///< Since the transition began.
  float m_DurationForTimeTransation = 0;
  Callback OnTimeTransationEnd;
};

}  // namespace quorin::gameplay
