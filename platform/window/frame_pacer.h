#pragma once

#include <chrono>

/// Keeps a loop to a frame rate by the wall clock.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one. A rate of 0 or less
  /// stands for 60 frames a second.
  float AwaitFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _due = _lastFrame;
};
