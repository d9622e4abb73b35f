/*
 * Checks the arithmetic helpers against worked values: directions, angles, priority bands and
 * money text. The cases sit mainly at the edges, such as zero vectors, NaN and amounts next to a
 * change of suffix.
 */
#include "core/math/math_function.h"

#include "platform/math/scalar.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

using MathFunctionTest = EngineTest;

TEST_F(MathFunctionTest, ADirectionIsScaledByItsL1Length) {
  EXPECT_EQ(MathFunction::GetUnitVector(kOne, kOne), kZero);
  // The difference (2, -2, 0) is divided by 2 + 2 = 4, not by its Euclidean length. Equal points
  // give zero rather than a division by zero.
  EXPECT_EQ(MathFunction::GetUnitVector(kOne, {3, -1, 1}), Vec3(0.5f, -0.5f, 0));
}

TEST_F(MathFunctionTest, AnglesRunCounterClockwiseFromTheXAxis) {
  // A direction just below the x axis comes out close to 360, not 0, while a zero vector gives 0.
  const std::pair<Vec2, float> cases[] = {{{0, 2}, 90}, {{-1, 0}, 180},     {{0, -1}, 270},
                                          {{0, 0}, 0},  {{1, -1e-4f}, 360}, {{0, -1e-20f}, 360}};
  for (const auto& [direction, degrees] : cases) {
    EXPECT_NEAR(MathFunction::GetRotationInDegree(direction), degrees, 0.01f);
  }
  EXPECT_FLOAT_EQ(MathFunction::GetRotationInRadian({-1, -1}), 1.25f * kPi);
}

TEST_F(MathFunctionTest, BandsTileFromTheLargestPriorityDown) {
  const auto edges = [](const std::vector<float>& priorities) {
    std::vector<float> all;
    for (const auto [lower, higher] : MathFunction::GetPriorityBound(priorities)) {
      all.insert(all.end(), {lower, higher});
    }
    return all;
  };
  // The priorities sum to 10, so 4 takes 0 to 0.4, 3 ends at 0.7, 2 at 0.9 and 1 at 1. The results
  // keep the order of the input.
  EXPECT_EQ(edges({1, 4, 2, 3}), (std::vector{0.9f, 1.f, 0.f, 0.4f, 0.7f, 0.9f, 0.4f, 0.7f}));
  EXPECT_EQ(edges({2, 2}), (std::vector{0.5f, 1.f, 0.f, 0.5f}));
  EXPECT_EQ(edges({0, 0}), std::vector(4, 0.f));
  EXPECT_EQ(edges({1, NAN}), std::vector(4, 0.f));
}

TEST_F(MathFunctionTest, MoneyGetsTheSuffixOfItsMagnitude) {
  const struct {
    double amount;
    const char *decimal, *whole;
  } cases[] = {
      {0, "0", "0"},
      {0.5, ".50", "1"},
      {999.4, "999.40", "999"},
      {1000, "1.00K", "1K"},
      {1499, "1.50K", "1K"},
      {999'999.5, "1000.00K", "1000K"},
      {2.5e6, "2.50M", "3M"},
      {1e9, "1.00B", "1B"},
      {1e12, "1.00T", "1T"},
      {1e15, "1.00Qd", "1Qd"},
      {2e21, "2000.00Qt", "2000Qt"},
      {-1500, "-1500.00", "-1500"},
  };
  // The suffix is chosen before rounding, so 999,999.5 stays at 1000.00K. Halves round away from
  // zero in the whole form, as 2.5M to 3M, and negative amounts get no suffix.
  for (const auto& each : cases) {
    EXPECT_EQ(MathFunction::GetCurrencyInFormat(each.amount), each.decimal);
    EXPECT_EQ(MathFunction::GetCurrencyInFormatInNonDecimal(each.amount), each.whole);
  }
  Device::Current().culture.decimalSeparator = ',';
  EXPECT_EQ(MathFunction::GetCurrencyInFormat(1500), "1,50K");
}

}  // namespace
}  // namespace quorin::core
