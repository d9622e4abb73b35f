/*
 * Builds paths from points or from keys with control points, then queries them by the distance
 * travelled. The tests cover places, directions, roll and the way back from a place to its
 * distance, including paths that climb straight up or have no length.
 */
#include "platform/path/bezier_path.h"

#include <gtest/gtest.h>

#include "platform/math/scalar.h"

namespace {

testing::AssertionResult IsClose(Vec3 actual, Vec3 expected) {
  if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(BezierPath, StraightRunsTurnSharplyAndStopAtTheEnds) {
  const auto path = BezierPath::Straight({{0, 0, 0}, {0, 0, 4}, {3, 0, 4}});
  EXPECT_FLOAT_EQ(path.Length(), 7);
  // The first leg uses up 4 of the 5, which leaves 1 along the second.
  EXPECT_TRUE(IsClose(path.PointAt(5), {1, 0, 4}));
  EXPECT_TRUE(IsClose(path.DirectionAt(3.99f), kForward));
  EXPECT_TRUE(IsClose(path.DirectionAt(4.01f), kRight));
  EXPECT_EQ(path.PointAt(-1), kZero);
  EXPECT_EQ(path.PointAt(99), Vec3(3, 0, 4));
  // The result is how far along the path the nearest point lies, here z = 2 on the first leg, and
  // not how far away the path is.
  EXPECT_FLOAT_EQ(path.ClosestDistance({1, 5, 2}), 2);
  EXPECT_FLOAT_EQ(path.ClosestDistance({9, 0, 4}), 7);
}

TEST(BezierPath, ASmoothCurveMeetsItsPointsAtAnEvenPaceWithoutKinks) {
  const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 2}, {6, 2, 10}, {0, 0, 20}};
  const auto path = BezierPath::Smooth(points);
  for (const Vec3& point : points) EXPECT_TRUE(IsClose(path.PointAt(path.ClosestDistance(point)), point));

  constexpr float kStride = 0.05f;
  for (float distance = 0; distance + kStride < path.Length(); distance += kStride) {
    const Vec3 stride = path.PointAt(distance + kStride) - path.PointAt(distance);
    // Steps of equal distance must cover equal ground, though a Bezier curve's own parameter runs
    // unevenly.
    ASSERT_NEAR(glm::length(stride), kStride, 0.001f) << distance;
    ASSERT_LT(AngleBetween(stride, path.DirectionAt(distance)), 5) << distance;
    // Without roll, the sideways axis stays level even where the path climbs.
    ASSERT_NEAR((path.RotationAt(distance) * kRight).y, 0, 0.001f) << distance;
  }
}

TEST(BezierPath, ExplicitControlPointsShapeAQuarterCircle) {
  // About 0.5523 of the radius is the usual reach for a quarter circle, here with radius 10 around
  // {10, 0, 0}. Its middle lies at 10 - 7.071 = 2.929 across and 7.071 ahead.
  constexpr float kReach = 5.523f;
  const BezierPath path({{.at = kZero, .out = kForward * kReach}, {.at = {10, 0, 10}, .in = kLeft * kReach}});
  EXPECT_NEAR(path.Length(), 5 * kPi, 0.01f);
  EXPECT_TRUE(IsClose(path.PointAt(path.Length() / 2), {2.929f, 0, 7.071f}));
}

TEST(BezierPath, AWallRunLeavesAStraightRunSmoothlyAndRolls) {
  const BezierPath path({{.at = kZero, .straight = true},
                         {.at = {0, 0, 10}},
                         {.at = {2, 2, 15}, .roll = 90, .straight = true},
                         {.at = {2, 2, 25}, .roll = 90}});
  EXPECT_TRUE(IsClose(path.RotationAt(9) * kUp, kUp));
  // Just behind the join the curve must still head the way of the straight run.
  EXPECT_LT(AngleBetween(path.DirectionAt(10.01f), kForward), 1);
  EXPECT_TRUE(IsClose(path.RotationAt(path.Length() - 5) * kUp, kLeft));
}

TEST(BezierPath, AVerticalClimbTipsOverFromTheRunBeforeIt) {
  const auto path = BezierPath::Straight({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
  // On a vertical run the world's up gives no side to lean to, so the frame is carried over the
  // corner: as forward turns from right to up, up turns to left.
  EXPECT_TRUE(IsClose(path.RotationAt(7) * kUp, kLeft));
}

TEST(BezierPath, APathWithoutLengthStaysPut) {
  for (const auto& path : {BezierPath::Smooth({kOne}), BezierPath::Smooth({kOne, kOne})}) {
    EXPECT_NEAR(path.Length(), 0, 1e-5f);
    EXPECT_TRUE(IsClose(path.PointAt(1), kOne));
    // There is no direction to face here, and normalizing a zero vector would give NaN.
    EXPECT_TRUE(IsFinite(path.RotationAt(0)));
    EXPECT_NEAR(path.ClosestDistance(kUp), 0, 1e-5f);
  }
}

}  // namespace
