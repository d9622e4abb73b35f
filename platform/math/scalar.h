#pragma once

#include <cmath>
#include <limits>

inline constexpr float kPi = 3.14159265358979f;

/// `value` limited to 0..1; NaN gives 0.
constexpr float Clamp01(float value) {
  return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The value `share` of the way from `from` to `to`: exact at both ends, and not limited to them.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from * (1 - share) + to * share;
}

/// How far `value` lies from `from` to `to`, limited to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The number at most `maxStep` from `from` on the way to `to`.
inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

/// `value` wrapped into 0 up to `length`.
inline float Repeat(float value, float length) {
  return length > 0 ? value - std::floor(value / length) * length : 0;
}

/// `value` without its fraction. Unlike a cast it is safe for every input: it saturates, and NaN gives 0.
constexpr int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return value == value ? static_cast<int>(value) : 0;
}

/// The sum of two integers, held at the ends of their range in place of overflowing.
constexpr int SaturatingAdd(int first, int second) {
  return ToInt(static_cast<double>(first) + second);
}
