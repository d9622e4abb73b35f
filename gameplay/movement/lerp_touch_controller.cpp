/*
 * Turns the direction of a drag into two values between 0 and 1 and hands them to the routes
 * listed for each axis. Touches arrive through the inherited handlers, and each move compares the
 * finger with its previous position, steps the values and passes them on. The routes are visited
 * by counts that `PreProcess` takes, so it has to run before any route moves.
 */
#include "gameplay/movement/lerp_touch_controller.h"

#include <utility>

#include "platform/engine/console.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {
namespace {

// Only the sign of the drag matters: from 0.5 with a step of 0.01, a drag of -30 pixels gives
// 0.49. `MoveTowards` stops at its target, which keeps the value within 0 and 1.
float Scrolled(float value, float dragged, float step) {
  return dragged == 0 ? value : MoveTowards(value, dragged > 0 ? 1 : 0, step);
}

}  // namespace

// Routes added to a list since the last `PreProcess` are not visited, and `at` throws if a list
// has become shorter.
template <class Visit>
void LerpTouchController::ForEachRoute(Visit visit) const {
  for (std::size_t index = 0; index < m_NumberOfLerpEventControllerAtHorizontal; ++index) {
    visit(*lerpEventControllerForHorizontal.at(index), _value.x);
  }
  for (std::size_t index = 0; index < m_NumberOfLerpEventControllerAtVertical; ++index) {
    visit(*lerpEventControllerForVertical.at(index), _value.y);
  }
}

void LerpTouchController::EnableLerpTouchController(bool isGlobalTouchControllerAdded,
                                                    bool isRecalculateTouchController,
                                                    bool isRecalculateWaypointController) {
  m_IsGlobalTouchControllerAdded = isGlobalTouchControllerAdded;
  if (isGlobalTouchControllerAdded) AddGlobalTouchController();
  // This comes before the routes are enabled, so that newly listed ones are counted and enabled
  // too.
  if (isRecalculateTouchController) PreProcess();
  if (isRecalculateWaypointController) {
    ForEachRoute([](LerpWaypointController& route, float) { route.EnableMovement(true); });
  }
}

void LerpTouchController::DisableLerpTouchController() {
  // Clearing the flag while reading it keeps a second call from removing the handlers twice.
  if (std::exchange(m_IsGlobalTouchControllerAdded, false)) RemoveGlobalTouchController();
  ForEachRoute([](LerpWaypointController& route, float) { route.DisableMovement(); });
}

void LerpTouchController::PreProcess() {
  m_NumberOfLerpEventControllerAtHorizontal = lerpEventControllerForHorizontal.size();
  m_NumberOfLerpEventControllerAtVertical = lerpEventControllerForVertical.size();
  _value = Vec2(kMiddle);
}

void LerpTouchController::SnapToLerpPoint() {
  ForEachRoute([](LerpWaypointController& route, float value) { route.SnapToLerpPoint(value); });
}

void LerpTouchController::ResetLerpValue(float point) {
  if (!LerpWaypointController::IsValidLerpValue(point)) {
    console::Error("Invalid Request of lerp point");
    return;
  }
  _value = Vec2(point);
}

void LerpTouchController::ResetScrollSpeed() {
  scrollSpeedOnHorizontal = _initialScrollSpeed.x;
  scrollSpeedOnVertical = _initialScrollSpeed.y;
}

void LerpTouchController::OnTouchDown(Vec3 touchPosition, int /*touchIndex*/) {
  // Otherwise the first move would be measured from where the last gesture ended.
  m_PreviousTouchPosition = touchPosition;
}

void LerpTouchController::OnTouch(Vec3 touchPosition, int /*touchIndex*/) {
  const Vec3 dragged = touchPosition - std::exchange(m_PreviousTouchPosition, touchPosition);
  _value.x = Scrolled(_value.x, dragged.x, scrollSpeedOnHorizontal);
  _value.y = Scrolled(_value.y, dragged.y, scrollSpeedOnVertical);
  ForEachRoute([](LerpWaypointController& route, float value) { route.LerpThroughPositions(value); });
}

void LerpTouchController::OnCreate() {
  _initialScrollSpeed = {scrollSpeedOnHorizontal, scrollSpeedOnVertical};
}

}  // namespace quorin::gameplay
