#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/routine/wait.h"
#include "platform/scene/ref.h"

struct RunningRoutine;

/// Work that is spread over frames: a coroutine that can `co_await` a `Wait` or another routine.
///
/// It does nothing until it is awaited or given to `Component::StartRoutine` or `StartTask`. Its parameters
/// should be values, and it should not be a lambda with captures: it outlives the call that made it.
/// An exception passes to the routine that awaits it, or else ends it with a console error.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    void WaitFor(Wait& wait);

    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend struct RunningRoutine;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// A started routine. The handle is harmless once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> running) : _running(running) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  Ref<RunningRoutine> _running;
};

/// Runs `routine` up to its first wait, and on from there for as long as `owner` exists, active or not.
RoutineHandle StartTask(Ref<Referable> owner, Routine routine);
