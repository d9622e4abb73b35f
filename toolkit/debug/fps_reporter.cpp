/*
 * Measures the time between frames and writes the resulting rate and a held minimum to a text. The
 * two numbers have their own timers, so the rate stays readable while a short drop still shows.
 */
#include "toolkit/debug/fps_reporter.h"

#include <cmath>
#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"

namespace {

constexpr int kUncappedFrameRate = 9001;
constexpr double kSecondsToHoldLowest = 1;
constexpr double kSecondsToHoldRate = 0.1;

}  // namespace

void FPSReporter::OnFirstFrame() {
  _fpsText = object().Get<Text>();
  if (clearFPSlock) Device::Current().targetFrameRate = kUncappedFrameRate;
}

void FPSReporter::OnFrame() {
  const double now = timing::Now();
  const double elapsed = now - std::exchange(_lastFrameTime, now);
  // No game time has passed, so there is no rate to work out and the division below would fail.
  if (elapsed <= 0) return;

  const int rate = ToInt(std::nearbyint(1 / elapsed));
  // A low holds until a lower rate comes or its second is over; then the current rate replaces it,
  // whatever it is.
  if (rate < _lowest || now - _lowestFrameOccurTime > kSecondsToHoldLowest) {
    _lowest = rate;
    _lowestFrameOccurTime = now;
  }
  if (now - _lastDispTime > kSecondsToHoldRate) {
    _fpsDisp = rate;
    _lastDispTime = now;
  }
  _fpsText->text = fmt::format("FPS: {}\nMin: {}", _fpsDisp, _lowest);
}
