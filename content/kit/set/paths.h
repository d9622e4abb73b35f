#pragma once

#include "platform/path/bezier_path.h"

/// The commonest paths of a stuntman. They start at the origin and head along z.
namespace kit::paths {

BezierPath Straight(float length);

/// A run with one jump in it. All but `height` are z coordinates.
struct Leap {
  float takeOff;
  float landing;
  float height;  ///< Of the feet, half way between the two.
  float end;
};

BezierPath WithLeap(const Leap& leap);

}  // namespace kit::paths
