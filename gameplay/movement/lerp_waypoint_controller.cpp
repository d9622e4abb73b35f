/*
 * Moves an object along a chain of waypoints according to a single value. Measuring the route
 * gives each stretch between two waypoints a part of the range from 0 to 1 that matches its
 * length. A requested value is first approached by a share, then located on its stretch, and the
 * object takes the position and rotation blended between the two ends. The route is measured only
 * in `PreProcess`, which must run again when waypoints are moved, added or removed.
 */
#include "gameplay/movement/lerp_waypoint_controller.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/device.h"
#include "platform/math/scalar.h"

namespace quorin::gameplay {

void LerpWaypointController::PreProcess() {
  if (useOnTouchControl) _screenWidth = Device::Current().screenSize.x;
  m_CurrentValueOfLerp = initialValueOfLerp;
  MeasureRoute();
  if (!m_LerpPointForWaypoints.empty()) PlaceObject();
}

void LerpWaypointController::LerpThroughPositions(float lerpValue, float lerpSpeed) {
  if (!IsValidLerpValue(lerpValue)) return;
  const float target = isLerpInverse ? 1 - lerpValue : lerpValue;
  // From 0.2 towards 0.6 at a speed of 0.25, one call reaches 0.3 and the next 0.375, so the
  // object slows down as it nears the target.
  m_CurrentValueOfLerp =
      Lerp(m_CurrentValueOfLerp, target, Clamp01(lerpSpeed == kDefaultSpeed ? lerpingSpeed : lerpSpeed));
  if (m_LerpPointForWaypoints.empty()) return;
  m_AbsoluteLerpValueInRange = Locate(m_CurrentValueOfLerp).fraction;
  PlaceObject();
}

void LerpWaypointController::EnableMovement(bool recalculate) {
  // Preparing comes first because `OnTouch` divides by the screen width that it reads.
  if (recalculate) PreProcess();
  if (useOnTouchControl) AddTouchHandlers();
}

void LerpWaypointController::DisableMovement() {
  if (useOnTouchControl) RemoveTouchHandlers();
}

Vec3 LerpWaypointController::GetPositionThroughLerpValue(float lerpValue) const {
  const RoutePlace place = Locate(lerpValue);
  return Lerp(place.from.Position(), place.to.Position(), place.fraction);
}

Quat LerpWaypointController::GetRotationThroughLerpValue(float lerpValue) const {
  const RoutePlace place = Locate(lerpValue);
  const Quat from = place.from.Rotation();
  const Quat to = place.to.Rotation();
  // A quaternion and its negative are one rotation; the nearer of them gives the short way round.
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, place.fraction));
}

void LerpWaypointController::OnTouch(Vec3 touchPosition, int /*touchIndex*/) {
  // A position off the screen gives a value outside 0 to 1, which is ignored.
  LerpThroughPositions(touchPosition.x / _screenWidth);
}

// Stores running totals as shares of the whole: stretches of 3 and 1 units give 0.75 and 1.
void LerpWaypointController::MeasureRoute() {
  std::vector<float> lengths;
  for (std::size_t end = 1; end < waypoints.size(); ++end) {
    lengths.push_back(glm::distance(waypoints[end - 1].waypointPosition->Position(),
                                    waypoints[end].waypointPosition->Position()));
  }
  const float routeLength = std::accumulate(lengths.begin(), lengths.end(), 0.f);

  m_LerpPointForWaypoints.clear();
  float reached = 0;
  for (const float length : lengths) {
    // A route of no length can still turn the object, so its stretches share the values evenly.
    reached += routeLength > 0 ? length / routeLength : 1.f / lengths.size();
    m_LerpPointForWaypoints.push_back(reached);
  }
}

LerpWaypointController::RoutePlace LerpWaypointController::Locate(float lerpValue) const {
  // With no stretch, both ends are the object itself, so the caller gets its present position and
  // rotation.
  if (m_LerpPointForWaypoints.empty()) return {*objectTransform, *objectTransform, 0};

  // Leaving the last end out of the search gives the last stretch every value beyond it.
  const auto end =
      std::upper_bound(m_LerpPointForWaypoints.begin(), m_LerpPointForWaypoints.end() - 1, lerpValue);
  const std::size_t stretch = end - m_LerpPointForWaypoints.begin();
  const float start = stretch == 0 ? 0 : m_LerpPointForWaypoints[stretch - 1];
  // With ends at 0.75 and 1, the value 0.875 lies on the second stretch at fraction 0.5. The test
  // against the end covers a total rounded to just under 1, and a last stretch of no length, where
  // there would be nothing to divide by.
  return {.from = *waypoints.at(stretch).waypointPosition,
          .to = *waypoints.at(stretch + 1).waypointPosition,
          .fraction = lerpValue >= *end ? 1 : InverseLerp(start, *end, lerpValue)};
}

void LerpWaypointController::PlaceObject() {
  objectTransform->SetPosition(GetPositionThroughLerpValue(m_CurrentValueOfLerp));
  objectTransform->SetRotation(GetRotationThroughLerpValue(m_CurrentValueOfLerp));
}

}  // namespace quorin::gameplay
