/*
 * Builds festive props as meshes in plain colours. The string of flags is modelled along +x and
 * then turned into place, while the pennant and the balloon are built straight from the positions
 * they are given.
 */
#include "content/kit/props/scenery/decorations.h"

#include <cmath>

namespace kit::props {

MeshBuilder Bunting(Vec3 from, Vec3 to, std::span<const Color> colors) {
  constexpr float kFlagSize = 0.55f;
  constexpr float kSagPerMetre = 0.08f;
  const float length = glm::distance(from, to);
  // Rounding up keeps flags at most 0.55 m wide: 10 m gives 19 of about 0.53 m. Being a float, it
  // also makes the divisions below fractional.
  const float flags = std::ceil(length / kFlagSize);
  const auto along = [&](float share) {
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
  // A yaw of 0 looks along +z but the string runs along +x, hence the 90 degrees less.
  const float heading = EulerAngles(LookRotation(to - from)).y;
  return MeshBuilder().Add(string, {.at = from, .turn = {0, heading - 90, 0}});
}

MeshBuilder Pennant(const PennantSettings& pennant) {
  const Vec3 top = kUp * pennant.height;
  const Vec2 flag = pennant.flag;
  const float thickness = 0.045f * flag.x;
  return MeshBuilder()
      .Rod({.to = top, .radius = thickness, .color = pennant.pole, .segments = 5})
      .Extrude({.at = top,
                .outline = {{0, 0}, {flag.x, -flag.y / 2}, {0, -flag.y}},
                .depth = thickness,
                .color = pennant.color});
}

// The string runs on to the balloon's centre, so no gap shows wherever the knot lies.
MeshBuilder Balloon(Vec3 knot, Vec3 at, Color color) {
  return MeshBuilder()
      .Rod({.from = knot, .to = at, .radius = 0.008f, .segments = 3})
      .Ellipsoid({.at = at, .size = {0.44f, 0.53f, 0.44f}, .color = color, .segments = 10});
}

}  // namespace kit::props
