/*
 * Offers stateless helpers for directions, angles, weighted bands and money texts. The radian
 * angle is derived from the degree one, and both money texts share one choice of magnitude.
 */
#include "core/math/math_function.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/device.h"
#include "platform/locale/number_text.h"
#include "platform/math/scalar.h"

namespace quorin::core {
namespace {

struct Magnitude {
  double divisor;
  const char* suffix;
};

Magnitude MagnitudeOf(double amount) {
  constexpr Magnitude kLargestFirst[] = {{1e18, "Qt"}, {1e15, "Qd"}, {1e12, "T"},
                                         {1e9, "B"},   {1e6, "M"},   {1e3, "K"}};
  // The first divisor that fits is the largest: 1,500,000 takes 1e6 and "M". An amount below 1000
  // fits none and stays undivided.
  for (const Magnitude& magnitude : kLargestFirst) {
    if (amount >= magnitude.divisor) return magnitude;
  }
  return {1, ""};
}

}  // namespace

Vec3 MathFunction::GetUnitVector(Vec3 startingPosition, Vec3 targetPosition) {
  const Vec3 way = targetPosition - startingPosition;
  // Adds the parts rather than taking the Euclidean length: a way of (3, 4, 0) is divided by 7,
  // not 5.
  const float length = std::abs(way.x) + std::abs(way.y) + std::abs(way.z);
  return length == 0 ? kZero : way / length;
}

float MathFunction::GetRotationInDegree(Vec2 directionVector) {
  constexpr float kShortestDirection = 1e-15f;
  const float length = glm::length(directionVector);
  // A direction too short to divide by counts as +x. The clamp keeps rounding from pushing the
  // cosine out of the range of acos, which would give NaN.
  const float cosine = length < kShortestDirection ? 1 : std::clamp(directionVector.x / length, -1.f, 1.f);
  const float angle = glm::degrees(std::acos(cosine));
  // The arc cosine only covers 0 to 180, so directions below the x axis are mirrored: (0, -1)
  // gives 90 and becomes 270.
  return directionVector.y >= 0 ? angle : 360 - angle;
}

float MathFunction::GetRotationInRadian(Vec2 directionVector) {
  return GetRotationInDegree(directionVector) * kPi / 180;
}

std::vector<PriorityBound> MathFunction::GetPriorityBound(const std::vector<float>& priorityList) {
  std::vector<PriorityBound> bounds(priorityList.size());
  const double total = std::accumulate(priorityList.begin(), priorityList.end(), 0.0);
  if (total == 0 || !std::isfinite(total)) return bounds;

  std::vector<std::size_t> ascending(priorityList.size());
  std::iota(ascending.begin(), ascending.end(), 0);
  // Sorts positions instead of values, so each band can be written back to its priority's own
  // place.
  std::ranges::stable_sort(ascending, {}, [&](std::size_t index) { return priorityList[index]; });

  double larger = 0;
  for (auto index = ascending.rbegin(); index != ascending.rend(); ++index) {
    // Priorities {1, 3} give the second 0 to 0.75 and the first 0.75 to 1. Each lower bound
    // repeats the sum behind the previous upper bound, so no gap opens.
    bounds[*index].lowerPriority = static_cast<float>(larger / total);
    larger += priorityList[*index];
    bounds[*index].higherPriority = static_cast<float>(larger / total);
  }
  return bounds;
}

std::string MathFunction::GetCurrencyInFormat(double amountOfCurrency) {
  if (amountOfCurrency == 0) return "0";
  const auto [divisor, suffix] = MagnitudeOf(amountOfCurrency);
  return number_text::TwoDecimals(amountOfCurrency / divisor, Device::Current().culture) + suffix;
}

std::string MathFunction::GetCurrencyInFormatInNonDecimal(double amountOfCurrency) {
  const auto [divisor, suffix] = MagnitudeOf(amountOfCurrency);
  return number_text::Fixed(amountOfCurrency / divisor, 0, Device::Current().culture) + suffix;
}

}  // namespace quorin::core
