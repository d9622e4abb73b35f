/*
 * Sorts a press by its travel from the start: far enough is a swipe along the longer axis, too
 * slow is unrecognised. The first decision is final.
 */
#include "toolkit/input/gesture.h"

#include <cmath>

#include "platform/engine/timing.h"

namespace {

GestureType SwipeAlong(Vec2 travel) {
  using enum GestureType;
  if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? SWIPE_RIGHT : SWIPE_LEFT;
  return travel.y > 0 ? SWIPE_UP : SWIPE_DOWN;
}

}  // namespace

Gesture::Gesture(Vec2 startPosition, float maxPixels)
    : _startPos(startPosition), _startTime(timing::Now()), _maxPixels(maxPixels) {}

bool Gesture::ProcessInputAndReturn_IsReady(Vec2 currentPosition) {
  if (_type != GestureType::PROCESSING) return false;
  const Vec2 travel = currentPosition - _startPos;
  // Distance is tested before time, so a press that is first seen far enough after the limit still
  // counts as a swipe.
  if (glm::length(travel) >= _maxPixels) {
    _type = SwipeAlong(travel);
  } else if (timing::Now() - _startTime > maxTime) {
    _type = GestureType::UNRECOGNIZED;
  }
  return _type != GestureType::PROCESSING;
}
