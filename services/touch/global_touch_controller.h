#pragma once

#include "platform/engine/event.h"
#include "platform/scene/component.h"

namespace quorin::gameplay::service {

/// Turns the touches of each frame into events. The first one made outlives scene changes.
///
/// Every touch raises exactly one event a frame, with its position as (x, y, 0) in pixels and its place in
/// that frame's list of touches, which changes when an older finger lifts.
class GlobalTouchController final : public Component {
 public:
  using OnTouchDownEvent = Event<Vec3, int>;
  using OnTouchEvent = Event<Vec3, int>;
  using OnTouchUpEvent = Event<Vec3, int>;

  static inline Ref<GlobalTouchController> Instance;

  bool enableOnAwake = false;  ///< Without it, nothing is raised until `EnableTouchController`.

  OnTouchDownEvent OnTouchDown;
  OnTouchEvent OnTouch;      ///< A finger moves or rests.
  OnTouchUpEvent OnTouchUp;  ///< A finger lifts, or its touch is cancelled.

  void EnableTouchController();
  /// With `resetTouchEvents`, every subscriber is dropped too.
  void DisableTouchController(bool resetTouchEvents);

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace quorin::gameplay::service
