/*
 * Keeps a tween's time and turns it into calls of `Begin`, `Apply` and `FinishPass`. The runner
 * drives a body through `Advance`, which ends it on completion; a sequence uses `Seek` and
 * `Rewind`, which leave it able to play again. Both ways meet in `Show`.
 */
#include "platform/tween/tween_body.h"

#include <cmath>
#include <limits>

#include "platform/engine/timing.h"

TweenBody::TweenBody(Ref<Referable> target, float seconds)
    : target(target), elapsed(timing::Lateness()), duration(seconds > 0 ? seconds : 0), timeScale(1) {}

double TweenBody::TotalDuration() const {
  return passes < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * passes;
}

TweenBody::Extras& TweenBody::MakeExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

void TweenBody::Advance(float seconds) {
  // Noted before playing, so that a callback that changes the scale during this play finds the
  // right frame.
  _playedFrame = timing::Frame();
  _playedSeconds = seconds;
  PlayTo(elapsed + seconds * timeScale);
}

void TweenBody::SetTimeScale(float scale) {
  // Swaps the old scale for the new in the frame just played: at 1.1 s after a 0.1 s frame, going
  // from scale 1 to 0 gives 1.0, and to 2 gives 1.2.
  const double time = elapsed + _playedSeconds * (scale - timeScale);
  const bool isInSamePass =
      passes == 1 || duration == 0 ||
      std::floor(std::fmax(time, 0) / duration) >= std::floor(std::fmax(elapsed, 0) / duration);
  if (_playedFrame == timing::Frame() && isStarted && !isEnded && isInSamePass) PlayTo(time);
  timeScale = scale;
}

void TweenBody::PlayTo(double time) {
  const bool isAtEnd = time + timing::kTolerance >= TotalDuration();
  Show(time, isAtEnd);
  if (!isAtEnd || isEnded) return;
  // Ends first, so that `onComplete` already finds the tween inactive.
  End();
  // What its end sets off counts from the moment that it ended, somewhere in this frame.
  const timing::LateBy late((time - TotalDuration()) / (timeScale > 0 ? timeScale : 1));
  Notify(&Extras::onComplete);
}

void TweenBody::Seek(double time) {
  const double end = TotalDuration() - timing::kTolerance;
  const bool wasAtEnd = isStarted && elapsed >= end;
  const bool isAtEnd = time >= end;
  // A sequence seeks its finished steps again in later updates; without this they would complete
  // each time.
  if (wasAtEnd && isAtEnd) return;
  Show(time, isAtEnd);
  if (isAtEnd && !isEnded) Notify(&Extras::onComplete);
}

void TweenBody::Rewind() {
  if (!isStarted || elapsed < 0) return;
  // Marks it as rewound, while `isStarted` stays set so that `onStart` and `Begin` don't run
  // again.
  elapsed = -1;
  Undo();
}

void TweenBody::Show(double time, bool isAtEnd) {
  if (!isStarted) {
    isStarted = true;
    // Comes before `Begin`, so the callback can still set the value that the tween starts from, or
    // kill it.
    Notify(&Extras::onStart);
    if (isEnded) return;
    Begin();
  }
  float share = 1;
  if (passes != 1) {
    share = EnterPassAt(time, isAtEnd);
  } else if (!isAtEnd) {
    share = static_cast<float>(time) / duration;
  }
  // Set only after `EnterPassAt`, which needs the previous time to notice a new pass.
  elapsed = time;
  Apply(Progress(share));
}

float TweenBody::EnterPassAt(double time, bool isAtEnd) {
  if (duration == 0) return 1;
  // The end belongs to the last pass, not to one after it. With 2 s passes, 2.5 s is position
  // 1.25: pass 1, share 0.25, or 0.75 if that pass runs backwards.
  const double position = isAtEnd ? passes : time / duration;
  const double pass = isAtEnd ? passes - 1 : std::floor(position);
  const double passBefore = std::floor(std::fmax(elapsed, 0) / duration);
  if (pass > passBefore) FinishPass(RunsBackwardsIn(passBefore));
  const auto share = static_cast<float>(position - pass);
  return RunsBackwardsIn(pass) ? 1 - share : share;
}

bool TweenBody::RunsBackwardsIn(double pass) const {
  return loop == LoopStyle::Yoyo && std::fmod(pass, 2) == 1;
}

void TweenBody::Notify(std::function<void()> Extras::*callback) const {
  if (extras && (*extras).*callback) ((*extras).*callback)();
}
