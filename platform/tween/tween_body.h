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
  /// Ends it where it is.
  virtual void End() { isEnded = true; }

  // For the sequence that plays it.

  /// Shows the state at `time`, which may also move backwards. Arriving at the end completes it.
  void Seek(double time);
  /// Undoes what it has done, so that it can play and complete again. It keeps its start value.
  void Rewind();

  Ref<Referable> target;
  double elapsed = 0;  ///< Negative while it is rewound.
  float duration;      ///< Seconds of one pass.
  float timeScale = 1;
  int passes = 1;
  LoopStyle loop = LoopStyle::Restart;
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
  /// Goes back to before the start.
  virtual void Undo() { Apply(0); }
  /// Called when a loop has gone past the end of a pass, which may fall between two updates.
  virtual void FinishPass(bool /*wasBackwards*/) {}

 private:
  void Show(double time, bool isAtEnd);
  /// Takes a looping tween to the pass that `time` lies in, and gives its share of it before easing.
  float EnterPassAt(double time, bool isAtEnd);
  bool RunsBackwardsIn(double pass) const;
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
