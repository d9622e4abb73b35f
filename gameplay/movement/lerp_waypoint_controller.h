#pragma once

#include <vector>

#include "gameplay/movement/global_touch_listener.h"

namespace quorin::gameplay {

/// Places an object on a route of waypoints by a value from 0, the first, to 1, the last. The distance along
/// the route is proportional to the value.
class LerpWaypointController final : public GlobalTouchListener {
 public:
  struct Waypoint {
    Ref<Transform> waypointPosition;  ///< Its rotation counts too.
  };

  /// As a speed, stands for `lerpingSpeed`.
  static constexpr float kDefaultSpeed = -1;

  bool useOnTouchControl = false;  ///< While movement is enabled, the value follows a finger.
  bool isLerpInverse = false;      ///< Moves to 1 minus the value asked for.
  float lerpingSpeed = 0.25f;      ///< The share of the remaining way that one call covers.
  float initialValueOfLerp = 0;
  Ref<Transform> objectTransform;
  std::vector<Waypoint> waypoints;  ///< With fewer than two, the object stays where it is.

  /// Measures the route and places the object at the initial value. Creation does this too.
  void PreProcess();

  /// Moves the share `lerpSpeed` of the way to `lerpValue`. A value that is not valid is ignored.
  void LerpThroughPositions(float lerpValue, float lerpSpeed = kDefaultSpeed);
  void SnapToLerpPoint(float lerpValue) { LerpThroughPositions(lerpValue, 1); }

  void EnableMovement(bool recalculate = false);
  void DisableMovement();

  static bool IsValidLerpValue(float lerpValue) { return lerpValue >= 0 && lerpValue <= 1; }

  /// How far the last move left the object along its stretch between two waypoints, from 0 to 1.
  float GetCurrentLerpedValue() const { return m_AbsoluteLerpValueInRange; }
  Vec3 GetPositionThroughLerpValue(float lerpValue) const;
  Quat GetRotationThroughLerpValue(float lerpValue) const;

  void OnTouch(Vec3 touchPosition, int touchIndex) override;

  void OnCreate() override { PreProcess(); }

 private:
  /// A place between two neighbouring waypoints.
  struct RoutePlace {
    const Transform& from;
    const Transform& to;
    float fraction;
  };

  void MeasureRoute();
  RoutePlace Locate(float lerpValue) const;
  void PlaceObject();

  std::vector<float> m_LerpPointForWaypoints;  ///< The value at the end of each stretch.
  float m_CurrentValueOfLerp = 0;
  float m_AbsoluteLerpValueInRange = 0;
  float _screenWidth = 0;
};

}  // namespace quorin::gameplay
