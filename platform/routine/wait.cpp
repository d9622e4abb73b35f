/*
 * Builds the waits that routines suspend on and tests whether one has ended; each builder fills in
 * only the limits it needs and leaves the rest at their defaults.
 */
#include "platform/routine/wait.h"

#include <utility>

#include "platform/engine/timing.h"

bool Wait::IsOver() const {
  return timing::Frame() >= frame && !(timing::Now() + timing::kTolerance < gameTime) &&
         !(timing::RealNow() + timing::kTolerance < realTime) && (!condition || condition());
}

Wait NextFrame() {
  return Frames(1);
}

Wait Frames(int count) {
  // A count of 0 or less still waits one frame.
  return {.frame = timing::Frame() + std::max(count, 1)};
}

Wait EndOfFrame() {
  return {.phase = Wait::Phase::EndOfFrame};
}

Wait Seconds(double seconds) {
  // Taking off the lateness keeps a delay from adding up: with Now() at 10.02 and Lateness() at
  // 0.02, one second ends at 11, not 11.02.
  return {.frame = timing::Frame() + 1, .gameTime = timing::Now() - timing::Lateness() + seconds};
}

Wait Milliseconds(double milliseconds) {
  return Seconds(milliseconds / 1000);
}

Wait RealSeconds(double seconds) {
  return {.frame = timing::Frame() + 1, .realTime = timing::RealNow() - timing::Lateness() + seconds};
}

Wait Until(std::function<bool()> condition) {
  return {.frame = timing::Frame() + 1, .condition = std::move(condition)};
}
