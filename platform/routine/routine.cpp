/*
 * Links awaiting coroutines into a chain and lets handles query or stop it.
 */
#include "platform/routine/routine.h"

#include "platform/engine/engine_state.h"
#include "platform/routine/routine_runner.h"

void Routine::promise_type::WaitFor(Wait& wait) {
  running->wait = std::move(wait);
}

void Routine::await_suspend(Frame caller) {
  promise_type& callee = _frame.promise();
  callee.caller = caller;
  callee.running = caller.promise().running;
  // Control returns to the loop in `RunningRoutine::Resume`, which resumes this frame next.
  callee.running->innermost = _frame;
}

void Routine::await_resume() const {
  // Runs inside the awaiting routine, so the exception surfaces at its `co_await`.
  if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
  return _running && _running->IsAlive();
}

void RoutineHandle::Stop() {
  if (_running) _running->isStopped = true;
}

RoutineHandle StartTask(Ref<Referable> owner, Routine routine) {
  return EngineState<RoutineRunner>().Start(owner, std::move(routine));
}
