#include "content/kit/set/paths.h"

namespace kit::paths {

BezierPath Straight(float length) {
  return BezierPath::Straight({kZero, {0, 0, length}});
}

BezierPath WithLeap(const Leap& leap) {
  // These control points make the curve between take-off and landing a parabola.
  const float rise = leap.height * 4 / 3;
  const float third = (leap.landing - leap.takeOff) / 3;
  return BezierPath({{.straight = true},
                     {.at = {0, 0, leap.takeOff}, .out = Vec3(0, rise, third)},
                     {.at = {0, 0, leap.landing}, .straight = true, .in = Vec3(0, rise, -third)},
                     {.at = {0, 0, leap.end}}});
}

}  // namespace kit::paths
