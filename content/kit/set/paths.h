#pragma once

#include "platform/path/bezier_path.h"

/// The commonest paths of a stuntman. Unless told otherwise they start at the origin and head along z.
namespace kit::paths {

BezierPath Straight(float length);

/// A run with one jump in it. Its places are z coordinates.
struct Leap {
  float takeOff;
  float landing;
  float height;  ///< Of the feet, half way between the two.
  float end;
  float start = 0;
  float heading = 0;  ///< Degrees to the right by which the whole path is then turned about the origin.
  Vec3 shift{0};      ///< By which it is moved after that.
};

BezierPath WithLeap(const Leap& leap);

/// A corner of a path, and the way that leads to it.
struct Hop {
  Vec3 to;
  float arc = 0;  ///< Metres by which the way's middle is above the straight line; negative for a dip.
};

/// Straight runs and parabolas, one after the other, from anywhere to anywhere.
BezierPath Hops(Vec3 start, const std::vector<Hop>& hops);

}  // namespace kit::paths
