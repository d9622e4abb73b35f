#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/tween/tween.h"

/// The playing state behind a `Tween`. A subclass says what changes; this class keeps the time.
class TweenBody : public Referable {
 public:
  /// What few tweens have, kept apart so that the many plain ones stay small.
  struct Extras {
    std::string id;
    std::function<void()> onStart;
    std::function<void()> onComplete;
  };

  TweenBody(Ref<Referable> target, float seconds) : target(target), duration(seconds > 0 ? seconds : 0) {}

  bool IsActive() const { return !isEnded && target; }
  /// The seconds of all passes together; infinite for an endless tween.
  double TotalDuration() const;
  Extras& MakeExtras();

  /// Plays on by `seconds`, and ends the tween if that completes it.
  void Advance(float seconds);
  /// Shows the state at `time`, which a sequence may also move backwards.
  void Seek(double time);

  Ref<Referable> target;
  double elapsed = 0;
  float duration;  ///< Seconds of one pass.
  float timeScale = 1;
  int passes = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool usesRealTime = false;
  bool isStarted = false;
  bool isEnded = false;
  std::unique_ptr<Extras> extras;

 protected:
  /// Reads the start value, just before the first `Apply`.
  virtual void Begin() {}
  /// `progress` is 0 at the start and 1 at the end; some eases overshoot.
  virtual void Apply(float progress) = 0;
  /// Called when a restarting loop has skipped over the end of a pass.
  virtual void FinishPass() {}

 private:
  void Show(double time, bool isAtEnd);
  /// How far into its present pass a looping tween is at `time`, before easing.
  float LoopShare(double time, bool isAtEnd);
  void Notify(std::function<void()> Extras::*callback) const;
};

/// Hands `body` to the engine to play.
Tween Play(std::unique_ptr<TweenBody> body);

/// Plays a tween that calls `read()` when it starts, and `write(thatValue, progress)` in every update.
template <class Read, class Write>
Tween PlayFrom(Ref<Referable> target, float seconds, Read read, Write write) {
  class Body final : public TweenBody {
   public:
    Body(Ref<Referable> target, float seconds, Read read, Write write)
        : TweenBody(target, seconds), _write(std::move(write)), _read(std::move(read)) {}

   private:
    void Begin() override { _from = _read(); }
    void Apply(float progress) override { _write(_from, progress); }

    decltype(std::declval<Read>()()) _from{};
    Write _write;
    Read _read;
  };
  return Play(std::make_unique<Body>(target, seconds, std::move(read), std::move(write)));
}
