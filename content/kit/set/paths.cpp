#include "content/kit/set/paths.h"

namespace kit::paths {

BezierPath Straight(float length) {
  return BezierPath::Straight({kZero, {0, 0, length}});
}

BezierPath WithLeap(const Leap& leap) {
  // These control points make the curve between take-off and landing a parabola.
  const float rise = leap.height * 4 / 3;
  const float third = (leap.landing - leap.takeOff) / 3;
  const Vec3 ahead = AngleAxis(leap.heading, kUp) * kForward;
  return BezierPath(
      {{.at = leap.shift + ahead * leap.start, .straight = true},
       {.at = leap.shift + ahead * leap.takeOff, .out = kUp * rise + ahead * third},
       {.at = leap.shift + ahead * leap.landing, .straight = true, .in = kUp * rise - ahead * third},
       {.at = leap.shift + ahead * leap.end}});
}

}  // namespace kit::paths
