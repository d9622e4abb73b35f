/*
 * Follows one stroke through its origin and its last two positions, and holds back movement until
 * the stroke is long enough to count.
 */
#include "toolkit/input/drag.h"

#include <utility>

Drag::Drag(Vec2 startPosition, float minPix, float angleBreak_degrees)
    : angleBreak_degrees(angleBreak_degrees),
      minPixel(minPix),
      _dragOrigin(startPosition),
      _prevPos(startPosition),
      _latestPos(startPosition) {}

// Call this before `UpdateDragCurrentPos`, since the step is measured from the latest position.
// After travel of (100, 0), a step of (0, 20) turns by 90 degrees.
bool Drag::WillCauseAngleBreak(Vec2 currentPosition) const {
  const Vec2 step = currentPosition - _latestPos;
  return angleBreakEnabled() && glm::length(step) >= minPixel &&
         AngleBetween(Vec3(travelVec(), 0), Vec3(step, 0)) > angleBreak_degrees;
}

void Drag::UpdateDragCurrentPos(Vec2 currentPosition) {
  _prevPos = std::exchange(_latestPos, currentPosition);
}

Vec2 Drag::GetTotalDrag() {
  return Report(travelVec());
}

Vec2 Drag::GetIncrementalDrag() {
  return Report(_latestPos - _prevPos);
}

Vec2 Drag::Report(Vec2 movement) {
  // Once confirmed, a stroke stays so, even back near its origin. With `minPixel` 15, positions
  // 10, 20 and 5 along x give totals of 0, 20 and 5.
  if (!didntDragFarEnough()) dragConfirmed = true;
  return dragConfirmed ? movement : Vec2(0);
}
