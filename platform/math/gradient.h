#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/color.h"

/// A colour that a `Gradient` has at a position from 0 to 1.
struct GradientKey {
  float time = 0;
  Color color;
};

/// A colour that blends evenly from each of its keys to the next.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::initializer_list<GradientKey> keys);

  /// The colour at `time`. It holds still before the first key and after the last; without keys it is white.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientKey> _keys;
};
