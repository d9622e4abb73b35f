#pragma once

#include <cstdint>

/// The two clocks: real time, and game time, which the time scale stretches. All values are seconds.
namespace timing {

/// The length of a physics step until `SetPhysicsStep` changes it.
inline constexpr float kPhysicsStep = 0.02f;
/// How nearly a moment counts as reached, so that frames which add up to it do not miss it by rounding.
inline constexpr double kTolerance = 1e-5;

/// The game time that this frame covers; the step's length during a physics step.
float Delta();
float RealDelta();
/// The game time of a frame, averaged over the last few, so that one hitch shows less.
float SmoothDelta();

/// Time since the engine started.
double Now();
double RealNow();

/// The number of this frame; the first is 1.
std::int64_t Frame();

float Scale();
/// Sets how fast game time passes from the next frame on: 1 is real time, and 0 or less is a pause.
void SetScale(float scale);

float PhysicsStep();
/// Sets the game time that one physics step covers, a tenth of a millisecond at least.
void SetPhysicsStep(float seconds);

/// How long ago, in game time, the moment happened that is being handled: a frame notices a crossing only at
/// its end, so what the crossing sets off counts from when it happened. It is 0 outside a `LateBy`.
double Lateness();

/// While it lives, tweens and timed waits that are started count as started `seconds` ago.
class LateBy {
 public:
  explicit LateBy(double seconds);
  ~LateBy();
  LateBy(const LateBy&) = delete;
  LateBy& operator=(const LateBy&) = delete;

 private:
  double _outer;
};

// For the frame loop.

void BeginFrame(float realSeconds);
/// The number of physics steps that this frame has still to begin.
int PhysicsStepsDue();
void BeginPhysicsStep();
void EndPhysicsStep();
/// The share of the next physics step whose time has already passed.
float PhysicsStepProgress();
/// Forgets the time that no physics step has covered yet, so that the next step is due a whole step on.
void RestartPhysicsSteps();

}  // namespace timing
