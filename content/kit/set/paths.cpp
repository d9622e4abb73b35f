/*
 * Builds paths from straight and parabolic pieces, with WithLeap expressed as three hops.
 */
#include "content/kit/set/paths.h"

namespace kit::paths {

BezierPath Straight(float length) {
  return BezierPath::Straight({kZero, {0, 0, length}});
}

BezierPath WithLeap(const Leap& leap) {
  const Vec3 ahead = AngleAxis(leap.heading, kUp) * kForward;
  const auto at = [&](float z) { return leap.shift + ahead * z; };
  return Hops(at(leap.start), {{at(leap.takeOff)}, {at(leap.landing), leap.height}, {at(leap.end)}});
}

// The middle of a cubic curve takes 3/8 of each inner control point, so lifting both by 4/3 of the
// arc raises it by exactly the arc: 2 * 3/8 * 4/3 = 1.
BezierPath Hops(Vec3 start, const std::vector<Hop>& hops) {
  std::vector<PathPoint> points{{.at = start}};
  for (const Hop& hop : hops) {
    // These control points make the curve a parabola.
    const Vec3 rise = kUp * (hop.arc * 4 / 3);
    const Vec3 third = (hop.to - points.back().at) / 3.f;
    points.back().out = rise + third;
    points.push_back({.at = hop.to, .in = rise - third});
  }
  return BezierPath(points);
}

}  // namespace kit::paths
