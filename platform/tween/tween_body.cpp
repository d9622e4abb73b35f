#include "platform/tween/tween_body.h"

#include <cmath>
#include <limits>

namespace {

/// Frames that add up to a tween's length must not miss its end by a rounding error.
constexpr double kTolerance = 1e-5;

}  // namespace

double TweenBody::TotalDuration() const {
  return passes < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * passes;
}

TweenBody::Extras& TweenBody::MakeExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

void TweenBody::Advance(float seconds) {
  const double time = elapsed + seconds * timeScale;
  const bool isAtEnd = time + kTolerance >= TotalDuration();
  Show(time, isAtEnd);
  if (isAtEnd && !std::exchange(isEnded, true)) Notify(&Extras::onComplete);
}

void TweenBody::Seek(double time) {
  const double end = TotalDuration() - kTolerance;
  const bool wasAtEnd = isStarted && elapsed >= end;
  const bool isAtEnd = time >= end;
  if (wasAtEnd && isAtEnd) return;
  Show(time, isAtEnd);
  if (isAtEnd && !isEnded) Notify(&Extras::onComplete);
}

void TweenBody::Show(double time, bool isAtEnd) {
  if (!isStarted) {
    isStarted = true;
    Notify(&Extras::onStart);
    if (isEnded) return;
    Begin();
  }
  const float share = passes != 1 ? LoopShare(time, isAtEnd)
                      : isAtEnd   ? 1
                      : time > 0  ? static_cast<float>(time) / duration
                                  : 0;
  elapsed = time;
  Apply(Eased(ease, share));
}

float TweenBody::LoopShare(double time, bool isAtEnd) {
  if (duration == 0) return 1;
  const double position = isAtEnd ? passes : std::fmax(time, 0) / duration;
  const double pass = isAtEnd ? passes - 1 : std::floor(position);
  const auto share = static_cast<float>(position - pass);
  if (loop == Loop::Yoyo) return std::fmod(pass, 2) == 1 ? 1 - share : share;
  if (pass > std::floor(std::fmax(elapsed, 0) / duration)) FinishPass();
  return share;
}

void TweenBody::Notify(std::function<void()> Extras::*callback) const {
  if (extras && (*extras).*callback) ((*extras).*callback)();
}
