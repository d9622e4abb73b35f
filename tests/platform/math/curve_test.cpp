/*
 * Evaluates curves and gradients at, between and beyond their keys and compares the results with
 * values worked out by hand.
 */
#include "platform/math/curve.h"

#include <gtest/gtest.h>

#include "platform/math/gradient.h"

TEST(Curve, FlatKeysEaseInAndOutAndHoldBeyondTheEnds) {
  const Curve curve{{3, 10}, {1, 0}};
  // The keys are given out of order and must be sorted. 1.5 is a quarter of the way from 1 to 3,
  // and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the rise of 10.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.5625f);
  EXPECT_EQ(curve.Evaluate(-5), 0);
  EXPECT_EQ(curve.Evaluate(9), 10);
  EXPECT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(Curve, FollowsTheSlopesOfItsKeys) {
  EXPECT_FLOAT_EQ(Curve::Linear(2, 6).Evaluate(0.25f), 3);
  // The slopes are those of time squared, twice the time, so the cubic between two keys matches
  // the parabola exactly.
  const Curve square{{0, 0}, {2, 4, 4, 4}, {3, 9, 6, 6}};
  for (const float time : {0.5f, 1.f, 2.f, 2.75f}) EXPECT_FLOAT_EQ(square.Evaluate(time), time * time);
}

TEST(Gradient, BlendsBetweenNeighbouringKeysAndHoldsBeyondTheEnds) {
  const Gradient gradient{{0.25f, kBlack}, {0.75f, kWhite}, {1, kClear}};
  EXPECT_EQ(gradient.Evaluate(0), kBlack);
  EXPECT_EQ(gradient.Evaluate(0.5f), kWhite.Shaded(0.5f));
  EXPECT_EQ(gradient.Evaluate(0.875f), kWhite * 0.5f);
  EXPECT_EQ(gradient.Evaluate(2), kClear);
}
