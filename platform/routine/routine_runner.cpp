/*
 * Drives started routines: each runs at once to its first wait, and `RoutineRunner::Resume`
 * continues it when a wait of the given phase is over.
 */
#include "platform/routine/routine_runner.h"

#include "platform/engine/console.h"

RunningRoutine::RunningRoutine(Ref<Referable> owner, Routine routine)
    : owner(owner), outermost(std::move(routine)), innermost(outermost._frame) {
  innermost.promise().running = this;
}

void RunningRoutine::Resume() {
  wait.reset();
  // Awaiting a routine and returning from one both come back to this loop, so the stack never grows.
  while (innermost && !wait) {
    innermost.resume();
    // A finished routine gives way to its caller; the outermost has none, which ends the loop.
    if (innermost.done()) innermost = innermost.promise().caller;
  }
  if (innermost) return;
  isStopped = true;
  console::Guarded([this] { outermost.await_resume(); });
}

RoutineHandle RoutineRunner::Start(Ref<Referable> owner, Routine routine) {
  RunningRoutine& running =
      *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  running.Resume();
  return RoutineHandle(running);
}

void RoutineRunner::Resume(Wait::Phase phase) {
  // Routines started meanwhile are appended beyond `count` and left for a later call. The vector
  // may grow, but the routines stay in place on the heap.
  for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
    RunningRoutine& running = *_routines[index];
    // A suspended routine that is alive has a wait, since `Resume` returns only with one set or
    // with `isStopped` true.
    if (!running.IsAlive() || running.wait->phase != phase) continue;
    const bool succeeded = console::Guarded([&] {
      if (running.wait->IsOver()) running.Resume();
    });
    if (!succeeded) running.isStopped = true;
  }
  std::erase_if(_routines, [](const auto& running) { return !running->IsAlive(); });
}
