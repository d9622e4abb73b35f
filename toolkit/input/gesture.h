#pragma once

#include "platform/math/vector.h"

enum class GestureType { UNRECOGNIZED = -1, PROCESSING, SWIPE_UP, SWIPE_DOWN, SWIPE_LEFT, SWIPE_RIGHT };

/// One press, which is a swipe if it goes `maxPixels` far within `maxTime`.
class Gesture {
 public:
  static constexpr float maxTime = 0.4f;  ///< Seconds of game time.

  Gesture(Vec2 startPosition, float maxPixels);

  GestureType type() const { return _type; }

  /// True in the one call that decides the type. An exact diagonal counts as vertical.
  bool ProcessInputAndReturn_IsReady(Vec2 currentPosition);

 private:
  GestureType _type = GestureType::PROCESSING;
  Vec2 _startPos;
  double _startTime;
  float _maxPixels;
};
