#pragma once

#include "platform/scene/component.h"

namespace quorin::gameplay {

/// A component that can be driven by the `GlobalTouchController`, or by anyone who calls its handlers.
class GlobalTouchListener : public Component {
 public:
  // Positions are pixels from the bottom left.

  virtual void OnTouchDown(Vec3 /*touchPosition*/, int /*touchIndex*/) {}
  virtual void OnTouch(Vec3 touchPosition, int touchIndex) = 0;
  virtual void OnTouchUp(Vec3 /*touchPosition*/, int /*touchIndex*/) {}

 protected:
  /// Each call adds the handlers once more.
  void AddTouchHandlers();
  /// Takes back one `AddTouchHandlers`.
  void RemoveTouchHandlers();
};

}  // namespace quorin::gameplay
