/*
 * Keeps colour keys sorted by time and blends the two that surround the time asked for.
 */
#include "platform/math/gradient.h"

#include <algorithm>

#include "platform/math/scalar.h"

Gradient::Gradient(std::initializer_list<GradientKey> keys) : _keys(keys) {
  std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
  if (_keys.empty()) return kWhite;
  // Keys that share a time make a hard step: from that time on, the one listed last counts.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
  if (next == _keys.begin()) return _keys.front().color;
  if (next == _keys.end()) return _keys.back().color;
  const GradientKey& last = *(next - 1);
  return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}
