/*
 * Turns path points into a list of samples once, in the constructor, and answers every query from
 * that list. Each pair of neighbouring points becomes a cubic segment, whose samples `Append` adds
 * in order of travel, since each distance and vertical heading builds on the sample before.
 * Distances add up the straight gaps between samples, so a curve measures slightly short. Lookups
 * by distance search the list and blend two neighbours.
 */
#include "platform/path/bezier_path.h"

#include <algorithm>
#include <limits>

#include "platform/math/scalar.h"

namespace {

constexpr float kSampleSpacing = 0.1f;
constexpr int kFewestSteps = 16;
constexpr int kMostSteps = 1024;

/// The cubic curve between two neighbouring points.
struct Segment {
  Vec3 start, leaving, arriving, end;

  Vec3 Point(float t) const {
    const float s = 1 - t;
    return s * s * s * start + 3 * s * s * t * leaving + 3 * s * t * t * arriving + t * t * t * end;
  }

  // The curve's derivative without its factor of 3, which normalising would remove anyway. A
  // straight run has its control points on its ends, so the slope is zero at both and the fallback
  // gives the heading.
  Vec3 Direction(float t) const {
    const float s = 1 - t;
    const Vec3 slope =
        s * s * (leaving - start) + 2 * s * t * (arriving - leaving) + t * t * (end - arriving);
    // At an end whose control point lies on it, the curve heads for the other control point.
    return Normalized(slope, Normalized(arriving - leaving));
  }

  // The control points' polyline is at least as long as the curve, so it serves as a cheap
  // estimate. A reach of 5 gives about 50 steps, 0.5 is raised to 16, and beyond about 102 the cap
  // spaces samples wider.
  int Steps() const {
    const float reach =
        glm::distance(start, leaving) + glm::distance(leaving, arriving) + glm::distance(arriving, end);
    return std::clamp(ToInt(reach / kSampleSpacing), kFewestSteps, kMostSteps);
  }
};

/// The direction in which a smooth path passes its point `index`.
Vec3 SmoothDirection(const std::vector<PathPoint>& points, size_t index) {
  const PathPoint& point = points[index];
  const bool isFirst = index == 0;
  const bool isLast = index + 1 == points.size();
  const Vec3 arriving = isFirst ? kZero : Normalized(point.at - points[index - 1].at);
  const Vec3 leaving = isLast ? kZero : Normalized(points[index + 1].at - point.at);

  // The order sets precedence: a straight run beside the point decides first, then the point's own
  // offsets, then its neighbours. `in` points backwards along the path, hence the minus below.
  if (!isFirst && points[index - 1].straight) return arriving;
  if (!isLast && point.straight) return leaving;
  if (point.out) return Normalized(*point.out);
  if (point.in) return -Normalized(*point.in);
  // An end is left free, so that the curve runs out without a second bend.
  return isFirst || isLast ? kZero : Normalized(arriving + leaving);
}

Segment SegmentAfter(const std::vector<PathPoint>& points, size_t index) {
  const PathPoint& from = points[index];
  const PathPoint& to = points[index + 1];
  if (from.straight) return {from.at, from.at, to.at, to.at};
  // A third of the gap keeps an even pace on a line: ends at 0 and 3 put the control points at 1
  // and 2.
  const float reach = glm::distance(from.at, to.at) / 3;
  return {from.at, from.at + from.out.value_or(SmoothDirection(points, index) * reach),
          to.at + to.in.value_or(-SmoothDirection(points, index + 1) * reach), to.at};
}

std::vector<PathPoint> PointsAt(const std::vector<Vec3>& positions, bool straight) {
  std::vector<PathPoint> points;
  for (const Vec3& position : positions) points.push_back({.at = position, .straight = straight});
  return points;
}

}  // namespace

BezierPath::BezierPath(const std::vector<PathPoint>& points) {
  // Adding 1 to the index, rather than taking 1 from the unsigned size, keeps an empty list from
  // wrapping round.
  for (size_t index = 0; index + 1 < points.size(); ++index) {
    const Segment segment = SegmentAfter(points, index);
    const int steps = points[index].straight ? 1 : segment.Steps();
    // Both ends of every segment are sampled, so a corner has one heading on each side.
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      Append(segment.Point(t), segment.Direction(t), Lerp(points[index].roll, points[index + 1].roll, t));
    }
  }
  if (_samples.empty()) _samples.push_back({.position = points.empty() ? kZero : points.front().at});
}

BezierPath BezierPath::Smooth(const std::vector<Vec3>& positions) {
  return BezierPath(PointsAt(positions, false));
}

BezierPath BezierPath::Straight(const std::vector<Vec3>& positions) {
  return BezierPath(PointsAt(positions, true));
}

Quat BezierPath::RotationAt(float distance) const {
  const Sample sample = SampleAt(distance);
  // Multiplied on the right, the roll turns about the heading's own forward axis, not the world's.
  return sample.heading * AngleAxis(sample.roll, kForward);
}

float BezierPath::ClosestDistance(Vec3 point) const {
  float closest = 0;
  float smallestGap = std::numeric_limits<float>::infinity();
  for (size_t index = 0; index + 1 < _samples.size(); ++index) {
    const Sample& from = _samples[index];
    const Sample& to = _samples[index + 1];
    const Vec3 run = to.position - from.position;
    // The share of the run at which `point` projects: for a run of (0, 0, 2) and an offset of (1,
    // 0, 1) it is 2 / 4.
    const float share = InverseLerp(0, glm::dot(run, run), glm::dot(point - from.position, run));
    const float gap = glm::distance(point, from.position + run * share);
    // Strictly less, so of equally near places the earliest along the path wins.
    if (gap < smallestGap) {
      smallestGap = gap;
      closest = Lerp(from.distance, to.distance, share);
    }
  }
  return closest;
}

void BezierPath::Append(Vec3 position, Vec3 direction, float roll) {
  // The first sample measures from itself, which makes its distance 0, and a vertical start tips
  // over from no rotation.
  const Sample last = _samples.empty() ? Sample{.position = position} : _samples.back();
  // Straight up or down no side is the upper one, so the heading tips over from the one before.
  const bool isVertical = std::hypot(direction.x, direction.z) < 1e-3f;
  const Quat heading = isVertical ? FromToRotation(last.heading * kForward, direction) * last.heading
                                  : LookRotation(direction);
  _samples.push_back({last.distance + glm::distance(last.position, position), position, heading, roll});
}

BezierPath::Sample BezierPath::SampleAt(float distance) const {
  // Finds the first sample strictly beyond `distance`, so the two blended never share a distance.
  // With samples at 0, 5, 5 and 9, asking for 5 takes the second 5: a corner gives the heading
  // that leaves it.
  const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
  if (next == _samples.begin()) return _samples.front();
  if (next == _samples.end()) return _samples.back();
  const Sample& last = *(next - 1);
  const float share = InverseLerp(last.distance, next->distance, distance);
  return {distance, Lerp(last.position, next->position, share),
          glm::normalize(glm::slerp(last.heading, next->heading, share)), Lerp(last.roll, next->roll, share)};
}
