/*
 * Builds a sagging string of triangular flags in a flat x-y plane first, then turns and moves the
 * finished mesh so that it runs between the two points.
 */
#include "content/kit/props/scenery/bunting.h"

#include "platform/math/scalar.h"

namespace kit::props {

MeshBuilder Bunting(Vec3 from, Vec3 to, std::span<const Color> colors) {
  constexpr float kFlagSize = 0.55f;
  constexpr float kSagPerMetre = 0.08f;
  const float length = glm::distance(from, to);
  const float flags = std::ceil(length / kFlagSize);
  const auto along = [&](float share) {
    // A parabola that is 0 at both ends and lowest halfway: over 10 m it sags 0.8 m.
    return Vec2(length * share, -4 * kSagPerMetre * length * share * (1 - share));
  };

  MeshBuilder string;
  for (int flag = 0; flag < flags; ++flag) {
    const Vec2 left = along(flag / flags);
    const Vec2 right = along((flag + 1) / flags);
    string.Extrude({.outline = {left, right, (left + right) / 2.f - Vec2(0, kFlagSize)},
                    .depth = 0.02f,
                    .color = colors[flag % colors.size()]});
  }
  const float heading = EulerAngles(LookRotation(to - from)).y;
  return MeshBuilder().Add(string, {.at = from, .turn = {0, heading - 90, 0}});
}

}  // namespace kit::props
