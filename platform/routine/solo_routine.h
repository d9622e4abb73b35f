#pragma once

#include <utility>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

/// A place for a routine of which only one may run at a time. Unlike a running flag, it also knows when the
/// routine was ended by an error or by its object's deactivation.
class SoloRoutine {
 public:
  /// Starts `routine` on `owner`, unless the last one still runs.
  void StartIfIdle(Component& owner, Routine routine) {
    if (IsRunning()) return;
    _isStarting = true;
    _handle = owner.StartRoutine(std::move(routine));
    _isStarting = false;
  }

  bool IsRunning() const { return _isStarting || _handle.IsRunning(); }
  void Stop() { _handle.Stop(); }

 private:
  RoutineHandle _handle;
  bool _isStarting = false;  ///< The routine has not reached its first wait, so there is no handle yet.
};
