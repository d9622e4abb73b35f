/*
 * Reads the touches once a frame and raises the event that fits the phase of each. No touch is
 * remembered between frames.
 */
#include "services/touch/global_touch_controller.h"

#include "platform/engine/input.h"
#include "platform/scene/singleton.h"

namespace quorin::gameplay::service {

void GlobalTouchController::EnableTouchController() {
  SetEnabled(true);
}

void GlobalTouchController::DisableTouchController(bool resetTouchEvents) {
  SetEnabled(false);
  // Without the reset, subscribers stay and hear touches again after the next enabling.
  if (!resetTouchEvents) return;
  OnTouchDown.Clear();
  OnTouch.Clear();
  OnTouchUp.Clear();
}

void GlobalTouchController::OnCreate() {
  SetEnabled(enableOnAwake);
  KeepPersistentInstance(Instance, *this);
}

void GlobalTouchController::OnFrame() {
  int touchIndex = 0;
  for (const input::Touch& touch : input::Touches()) {
    const Vec3 position(touch.position, 0);
    switch (touch.phase) {
      case input::TouchPhase::Began: OnTouchDown.Raise(position, touchIndex); break;
      case input::TouchPhase::Moved:
      case input::TouchPhase::Stationary: OnTouch.Raise(position, touchIndex); break;
      case input::TouchPhase::Ended:
      case input::TouchPhase::Canceled: OnTouchUp.Raise(position, touchIndex); break;
    }
    // Counts touches of every phase: when the first finger lifts while the second moves,
    // `OnTouchUp` gets 0 and `OnTouch` gets 1.
    ++touchIndex;
  }
}

}  // namespace quorin::gameplay::service
