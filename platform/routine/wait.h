#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

/// What a routine waits for with `co_await`. Every wait lasts at least until the next frame, except that the
/// end of the present frame counts if it has not been reached yet.
struct Wait {
  enum class Phase { Update, EndOfFrame };

  bool IsOver() const;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().WaitFor(*this);
  }
  void await_resume() const {}

  // The wait is over once all of these hold.
  Phase phase = Phase::Update;
  std::int64_t frame = 0;
  double gameTime = 0;
  double realTime = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait Frames(int count);
/// After the picture is drawn.
Wait EndOfFrame();
/// Game time, which follows the time scale.
Wait Seconds(double seconds);
Wait Milliseconds(double milliseconds);
Wait RealSeconds(double seconds);

/// Tests `condition` once a frame. g++ 12 destroys a lambda twice when it is written inside a `co_await`,
/// so one that captures anything with a destructor must be named on the line before.
Wait Until(std::function<bool()> condition);
