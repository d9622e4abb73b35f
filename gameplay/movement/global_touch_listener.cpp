/*
 * Connects a component's three touch handlers to the events of the shared touch controller and
 * disconnects them again, so that touches reach whatever a subclass overrides.
 */
#include "gameplay/movement/global_touch_listener.h"

#include "services/touch/global_touch_controller.h"

namespace quorin::gameplay {

void GlobalTouchListener::AddTouchHandlers() {
  service::GlobalTouchController& touches = *service::GlobalTouchController::Instance;
  touches.OnTouchDown.Add(this, &GlobalTouchListener::OnTouchDown);
  touches.OnTouch.Add(this, &GlobalTouchListener::OnTouch);
  touches.OnTouchUp.Add(this, &GlobalTouchListener::OnTouchUp);
}

// These must stay the same pairs of object and method as in `AddTouchHandlers`.
void GlobalTouchListener::RemoveTouchHandlers() {
  service::GlobalTouchController& touches = *service::GlobalTouchController::Instance;
  touches.OnTouchDown.Remove(this, &GlobalTouchListener::OnTouchDown);
  touches.OnTouch.Remove(this, &GlobalTouchListener::OnTouch);
  touches.OnTouchUp.Remove(this, &GlobalTouchListener::OnTouchUp);
}

}  // namespace quorin::gameplay
