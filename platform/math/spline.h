#pragma once

/// Goes from 0 to 1 as `share` does, but starts and ends at rest.
constexpr float SmoothStep(float share) {
  return share * share * (3 - 2 * share);
}

/// One end of a stretch of a spline.
template <class T>
struct SplineEnd {
  float time;
  T value;
  T slope;
};

/// The value at `time` of the cubic Hermite spline between two ends: an eased blend of their values, bent by
/// their slopes.
template <class T>
T SplineAt(const SplineEnd<T>& from, const SplineEnd<T>& to, float time) {
  const float span = to.time - from.time;
  const float done = (time - from.time) / span;
  const float left = 1 - done;
  const T bend = from.slope * left - to.slope * done;
  return from.value + (to.value - from.value) * SmoothStep(done) + bend * (span * done * left);
}
