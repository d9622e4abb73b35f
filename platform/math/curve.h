#pragma once

#include <initializer_list>
#include <vector>

/// A point that a `Curve` passes through, with its slopes on arriving and on leaving.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A number that changes smoothly over time, through keyframes.
///
/// Slopes are flat unless given, so `Curve{{0, 0}, {1, 1}}` eases in and out.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);

  /// The straight line from `from` at time 0 to `to` at time 1.
  static Curve Linear(float from = 0, float to = 1);

  /// The value at `time`. It holds still before the first key and after the last; an empty curve gives 0.
  float Evaluate(float time) const;

  bool IsEmpty() const { return _keys.empty(); }

 private:
  std::vector<Keyframe> _keys;
};
