#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace quorin::core {

/// A 2D direction that a scene sets; each part is meant to lie in -1..1.
struct UnitVector2D {
  float x = 0;
  float y = 0;
};

/// One band of the range 0..1.
struct PriorityBound {
  float lowerPriority = 0;
  float higherPriority = 0;
};

/// Directions, angles, weighted bands and money texts.
class MathFunction {
 public:
  /// The direction to the target, scaled so that its parts add up to 1 in absolute value; zero for no way.
  static Vec3 GetUnitVector(Vec3 startingPosition, Vec3 targetPosition);

  /// The angle from +x, counter-clockwise, from 0 to 360.
  static float GetRotationInDegree(Vec2 directionVector);
  static float GetRotationInRadian(Vec2 directionVector);

  /// One band for each priority, as wide as its share. They tile 0..1 from the largest priority down, and of
  /// equal priorities the earlier lies higher. Without a usable total, every band is empty.
  static std::vector<PriorityBound> GetPriorityBound(const std::vector<float>& priorityList);

  /// Money with two decimals and a magnitude suffix, in the device's culture: "1.50K".
  static std::string GetCurrencyInFormat(double amountOfCurrency);

  /// Money as a whole number with a magnitude suffix: "2K".
  static std::string GetCurrencyInFormatInNonDecimal(double amountOfCurrency);
};

}  // namespace quorin::core
