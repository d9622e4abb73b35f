#pragma once

#include "platform/math/vector.h"

/// One stroke of the pointer, in pixels with y up. It reports no movement until it has gone `minPixel` far.
class Drag {
 public:
  float angleBreak_degrees;  ///< A sharper turn ends the stroke; 0 or less never does.
  float minPixel;
  bool dragConfirmed = false;

  Drag(Vec2 startPosition, float minPix, float angleBreak_degrees);

  bool angleBreakEnabled() const { return angleBreak_degrees > 0; }
  Vec2 travelVec() const { return _latestPos - _dragOrigin; }
  bool didntDragFarEnough() const { return glm::length(travelVec()) < minPixel; }

  /// True when the step to `currentPosition` is long enough to count and turns too sharply.
  bool WillCauseAngleBreak(Vec2 currentPosition) const;
  void UpdateDragCurrentPos(Vec2 currentPosition);

  Vec2 GetTotalDrag();
  /// The movement of the last update.
  Vec2 GetIncrementalDrag();

  Vec2 GetDragOrigin() const { return _dragOrigin; }
  Vec2 GetCurrentPos() const { return _latestPos; }
  Vec2 GetPrevPos() const { return _prevPos; }

 private:
  Vec2 Report(Vec2 movement);

  Vec2 _dragOrigin;
  Vec2 _prevPos;
  Vec2 _latestPos;
};
