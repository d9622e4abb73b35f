#pragma once

#include <cstdint>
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

  /// One that is made while a `timing::LateBy` lives begins that far into its play.
  TweenBody(Ref<Referable> target, float seconds);

  bool IsActive() const { return !isEnded && target; }
  /// The seconds of all passes together; infinite for an endless tween.
  double TotalDuration() const;
  Extras& MakeExtras();

  /// Plays on by `seconds`, and ends the tween if that completes it.
  void Advance(float seconds);
  /// A new scale counts for the whole of the frame in which it is set, also when the tween has already
  /// played that frame, so that the order in which tweens play decides nothing. It does not take a looping
  /// tween back over the start of a pass.
  void SetTimeScale(float scale);
  /// Ends it where it is.
  virtual void End() { isEnded = true; }

  // For the sequence that plays it.

  /// Shows the state at `time`, which may also move backwards. Arriving at the end completes it.
  void Seek(double time);
  /// Undoes what it has done, so that it can play and complete again. It keeps its start value.
  void Rewind();

  Ref<Referable> target;
  double elapsed;   ///< Negative while it is rewound.
  float duration;   ///< Seconds of one pass.
  float timeScale;  ///< Set it with `SetTimeScale`.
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
  /// The progress that `Apply` is given when the pass has reached `share` of its time.
  virtual float Progress(float share) { return Eased(ease, share); }
  /// Goes back to before the start.
  virtual void Undo() { Apply(0); }
  /// Called when a loop has gone past the end of a pass, which may fall between two updates.
  virtual void FinishPass(bool /*wasBackwards*/) {}

 private:
  void PlayTo(double time);
  void Show(double time, bool isAtEnd);
  /// Takes a looping tween to the pass that `time` lies in, and gives its share of it before easing.
  float EnterPassAt(double time, bool isAtEnd);
  bool RunsBackwardsIn(double pass) const;
  void Notify(std::function<void()> Extras::*callback) const;

  std::int64_t _playedFrame = -1;  ///< The last frame in which it played.
  float _playedSeconds = 0;        ///< What it played then, before its scale.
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
