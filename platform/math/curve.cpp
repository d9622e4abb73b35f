/*
 * Keeps keyframes sorted by time and blends the two around a moment with a spline.
 */
#include "platform/math/curve.h"

#include <algorithm>

#include "platform/math/spline.h"

Curve::Curve(std::initializer_list<Keyframe> keys) : _keys(keys) {
  // The search in `Evaluate` needs this order. Keys with equal times stay as given, so the value
  // jumps there to the last of them.
  std::ranges::stable_sort(_keys, {}, &Keyframe::time);
}

Curve Curve::Linear(float from, float to) {
  const float slope = to - from;
  return {{0, from, slope, slope}, {1, to, slope, slope}};
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  const Keyframe& last = *(next - 1);
  return SplineAt<float>({last.time, last.value, last.outTangent}, {next->time, next->value, next->inTangent},
                         time);
}
