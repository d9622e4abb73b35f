#pragma once

#include <chrono>

/// Keeps a loop to a frame rate by the wall clock.
class FramePacer {
 public:
  /// After a longer stall the game goes on from where it was, in place of leaping ahead.
  static constexpr float kLongestStep = 0.1f;

  /// Sleeps until the next frame is due, and returns the seconds that it should cover. A rate of 0 or less
  /// stands for 60 frames a second.
  float AwaitFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _due = _lastFrame;
};
