/*
 * Advances real and game time once a frame and deals game time out to physics in steps.
 * `BeginFrame` adds the frame to both clocks and to the time owed to physics, and each
 * `BeginPhysicsStep` takes one step off that debt. `Delta` answers with the step's length until
 * `EndPhysicsStep`, so the two calls belong in pairs.
 */
#include "platform/engine/timing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/engine_state.h"
#include "platform/math/scalar.h"

namespace timing {
namespace {

constexpr float kMaxScale = 100;
constexpr float kMinPhysicsStep = 1e-4f;
constexpr float kNewestFrameWeight = 0.2f;

struct Clocks {
  float scale = 1;
  float physicsStep = kPhysicsStep;
  float delta = 0;
  float realDelta = 0;
  float smoothRealDelta = 0;
  double now = 0;
  double realNow = 0;
  double unsimulated = 0;  ///< Game time that no physics step has covered yet.
  double lateness = 0;
  std::int64_t frame = 0;
  bool isInPhysicsStep = false;
};

Clocks& State() {
  return EngineState<Clocks>();
}

}  // namespace

float Delta() {
  const Clocks& clocks = State();
  return clocks.isInPhysicsStep ? clocks.physicsStep : clocks.delta;
}

float RealDelta() {
  return State().realDelta;
}

float SmoothDelta() {
  return State().smoothRealDelta * State().scale;
}

double Now() {
  return State().now;
}

double RealNow() {
  return State().realNow;
}

std::int64_t Frame() {
  return State().frame;
}

float Scale() {
  return State().scale;
}

void SetScale(float scale) {
  // NaN fails the comparison and pauses the game; infinity becomes the largest scale.
  State().scale = scale > 0 ? std::min(scale, kMaxScale) : 0;
}

float PhysicsStep() {
  return State().physicsStep;
}

void SetPhysicsStep(float seconds) {
  // The lower limit keeps the divisions by the step away from zero, and NaN ends up there too.
  State().physicsStep = seconds > kMinPhysicsStep ? seconds : kMinPhysicsStep;
}

double Lateness() {
  return State().lateness;
}

// The former value is kept for the destructor, so these objects nest: an inner one replaces the
// outer lateness rather than adding to it.
LateBy::LateBy(double seconds) : _outer(std::exchange(State().lateness, std::max(seconds, 0.0))) {}

LateBy::~LateBy() {
  State().lateness = _outer;
}

void BeginFrame(float realSeconds) {
  Clocks& clocks = State();
  ++clocks.frame;
  // A single NaN or infinity would stay in the running sums for good, so such a frame counts as 0
  // seconds.
  clocks.realDelta = std::isfinite(realSeconds) ? std::max(realSeconds, 0.f) : 0;
  clocks.delta = clocks.realDelta * clocks.scale;
  // The first measured frame is taken whole, or the average would creep up from 0. Later, an
  // average of 0.02 and a frame of 0.12 give 0.04.
  const float weight = clocks.smoothRealDelta > 0 ? kNewestFrameWeight : 1;
  clocks.smoothRealDelta = Lerp(clocks.smoothRealDelta, clocks.realDelta, weight);
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
  clocks.unsimulated += clocks.delta;
}

int PhysicsStepsDue() {
  return ToInt(State().unsimulated / PhysicsStep());
}

void BeginPhysicsStep() {
  State().unsimulated -= PhysicsStep();
  State().isInPhysicsStep = true;
}

void EndPhysicsStep() {
  State().isInPhysicsStep = false;
}

float PhysicsStepProgress() {
  return Clamp01(static_cast<float>(State().unsimulated / PhysicsStep()));
}

void RestartPhysicsSteps() {
  State().unsimulated = 0;
}

}  // namespace timing
