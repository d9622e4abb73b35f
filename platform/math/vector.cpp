/*
 * Adds direction and rotation helpers to glm, with defined results for vectors too short to point
 * anywhere. The others lean on Normalized, which returns a fallback for such a vector: callers
 * either compare the result with zero or pass an axis that suits them.
 */
#include "platform/math/vector.h"

#include <cmath>

#include "platform/math/scalar.h"

namespace {

constexpr float kTiny = 1e-6f;

// For a vertical direction the cross product vanishes, and the right axis, which is perpendicular
// to it, steps in.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(kUp, direction), kRight);
}

}  // namespace

Vec3 Normalized(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : fallback;
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float AngleBetween(Vec3 first, Vec3 second) {
  if (Normalized(first) == kZero || Normalized(second) == kZero) return 0;
  // The vectors need not be of unit length, since their lengths scale both arguments alike. Near 0
  // and 180 degrees this stays precise, where an arc cosine would not.
  return glm::degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second)));
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  const float level = std::hypot(forward.x, forward.z);
  // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
  const bool isVertical = level < 1e-4f;
  const Vec3 degrees =
      glm::degrees(Vec3(std::atan2(-forward.y, level),
                        isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                        isVertical ? 0 : std::atan2(right.y, (rotation * kUp).y)));
  // Rounding noise just below zero would otherwise wrap to almost 360; a real -90 becomes 270.
  const auto wrapped = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
  return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis, kUp));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  // When up is parallel to forward, any sideways axis will do.
  const Vec3 x = Normalized(glm::cross(up, z), AnyPerpendicular(z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves for
  // the half turn.
  if (cosine < -1 + kTiny) return AngleAxis(180, AnyPerpendicular(from));
  // Normalizing halves the angle: for 90 degrees, (1, axis) becomes the cosine and sine of 45. A
  // zero vector ends up as no rotation.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

bool IsFinite(Vec3 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
  return std::isfinite(rotation.w) && IsFinite(Vec3(rotation.x, rotation.y, rotation.z));
}
