#pragma once

#include <optional>

namespace quorin::gameplay::service {

/// The shapes of screen that layouts are made for.
enum class AspectClass { LowEnd, Android10x16, Android10x17, Android09x16 };

/// The class of a screen whose long side is `aspectRatioFactor` times its short side; none below 1.5.
constexpr std::optional<AspectClass> AspectClassOf(float aspectRatioFactor) {
  if (aspectRatioFactor >= 1.77f) return AspectClass::Android09x16;
  if (aspectRatioFactor >= 1.7f) return AspectClass::Android10x17;
  if (aspectRatioFactor >= 1.6f) return AspectClass::Android10x16;
  if (aspectRatioFactor >= 1.5f) return AspectClass::LowEnd;
  return std::nullopt;
}

}  // namespace quorin::gameplay::service
