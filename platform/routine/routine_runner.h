#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/routine/routine.h"

/// A started routine, with the chain of routines that it awaits.
struct RunningRoutine final : Referable {
  RunningRoutine(Ref<Referable> owner, Routine routine);

  bool IsAlive() const { return !isStopped && owner; }
  /// Runs until the next wait or the end.
  void Resume();

  Ref<Referable> owner;
  Routine outermost;
  Routine::Frame innermost;
  std::optional<Wait> wait;
  bool isStopped = false;
};

/// Owns the started routines and resumes them, oldest first, when their waits are over.
class RoutineRunner {
 public:
  RoutineHandle Start(Ref<Referable> owner, Routine routine);
  void Resume(Wait::Phase phase);

 private:
  std::vector<std::unique_ptr<RunningRoutine>> _routines;
};
