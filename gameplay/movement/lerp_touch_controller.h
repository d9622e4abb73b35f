#pragma once

#include <vector>

#include "gameplay/movement/lerp_waypoint_controller.h"

namespace quorin::gameplay {

/// Turns drags into two values from 0 to 1, one for sideways and one for up and down, and moves routes by
/// them. A value takes a fixed step in each frame in which the finger moves, however far it moves.
class LerpTouchController final : public GlobalTouchListener {
 public:
  float scrollSpeedOnHorizontal = 0.01f;  ///< The size of a step.
  float scrollSpeedOnVertical = 0.01f;
  std::vector<Ref<LerpWaypointController>> lerpEventControllerForHorizontal;
  std::vector<Ref<LerpWaypointController>> lerpEventControllerForVertical;

  void EnableLerpTouchController(bool isGlobalTouchControllerAdded = true,
                                 bool isRecalculateTouchController = false,
                                 bool isRecalculateWaypointController = false);
  /// Disables the movement of all its routes too.
  void DisableLerpTouchController();

  void AddGlobalTouchController() { AddTouchHandlers(); }
  void RemoveGlobalTouchController() { RemoveTouchHandlers(); }

  /// Takes on the routes that are listed now, and sets both values to 0.5. The first frame does this too.
  void PreProcess();
  /// Makes every route jump to its value.
  void SnapToLerpPoint();
  /// Sets both values without moving anything. A point outside 0 to 1 is a console error.
  void ResetLerpValue(float point);

  /// Goes back to the speeds that it was created with.
  void ResetScrollSpeed();
  void ChangeScrollSpeed(float speed) { scrollSpeedOnHorizontal = scrollSpeedOnVertical = speed; }
  void ChangeScrollSpeedOfHorizontal(float speed) { scrollSpeedOnHorizontal = speed; }
  void ChangeScrollSpeedOnVertical(float speed) { scrollSpeedOnVertical = speed; }

  void OnTouchDown(Vec3 touchPosition, int touchIndex) override;
  void OnTouch(Vec3 touchPosition, int touchIndex) override;

  void OnCreate() override;
  void OnFirstFrame() override { PreProcess(); }

 private:
  static constexpr float kMiddle = 0.5f;

  /// Calls `visit` with each route and the value that drives it, horizontal routes first.
  template <class Visit>
  void ForEachRoute(Visit visit) const;

  Vec2 _value{kMiddle};
  Vec2 _initialScrollSpeed{0};
  Vec3 m_PreviousTouchPosition{0};
  std::size_t m_NumberOfLerpEventControllerAtHorizontal = 0;
  std::size_t m_NumberOfLerpEventControllerAtVertical = 0;
  bool m_IsGlobalTouchControllerAdded = false;
};

}  // namespace quorin::gameplay
