#pragma once

#include <optional>
#include <vector>

#include "platform/math/vector.h"

/// A point that a `BezierPath` passes through.
struct PathPoint {
  Vec3 at = kZero;
  /// Degrees about the direction of travel; positive leans to the left, feet on a wall to the right.
  float roll = 0;
  /// The way from here to the next point is a straight run, which the curves beside it join smoothly.
  bool straight = false;
  /// The control points before and after this point, as offsets from it. Left out, they make a smooth curve;
  /// `kZero` makes a corner.
  std::optional<Vec3> in;
  std::optional<Vec3> out;
};

/// A curve through points, measured by distance so that a follower keeps an even pace along it.
///
/// A distance before the start or past the end gives that end.
class BezierPath {
 public:
  /// A path of no length at the origin.
  BezierPath() : BezierPath(std::vector<PathPoint>{}) {}
  explicit BezierPath(const std::vector<PathPoint>& points);

  /// A smooth curve through `positions`.
  static BezierPath Smooth(const std::vector<Vec3>& positions);

  /// Straight runs from each of `positions` to the next.
  static BezierPath Straight(const std::vector<Vec3>& positions);

  float Length() const { return _samples.back().distance; }
  Vec3 PointAt(float distance) const { return SampleAt(distance).position; }
  Vec3 DirectionAt(float distance) const { return SampleAt(distance).heading * kForward; }

  /// Faces along the path, as upright as the slope allows, and then rolled as the points ask.
  Quat RotationAt(float distance) const;

  /// How far along the path it comes nearest to `point`.
  float ClosestDistance(Vec3 point) const;

 private:
  struct Sample {
    float distance = 0;
    Vec3 position = kZero;
    Quat heading = kNoRotation;
    float roll = 0;
  };

  void Append(Vec3 position, Vec3 direction, float roll);
  Sample SampleAt(float distance) const;

  std::vector<Sample> _samples;  ///< By distance, and never empty.
};
