#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::AwaitFrame(int framesPerSecond) {
  constexpr int kDefaultRate = 60;
  const auto period =
      Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
  // Counting from when the last frame was due keeps oversleeping from adding up; lost time is not made up.
  _due = std::max(_due + period, Clock::now());
  std::this_thread::sleep_until(_due);

  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);
  return elapsed.count();
}
