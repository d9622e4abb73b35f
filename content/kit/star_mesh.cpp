/*
 * Traces a ten-cornered outline around the z axis and extrudes it into a thin plate.
 */
#include "content/kit/star_mesh.h"

#include <vector>

namespace kit {

MeshBuilder StarMesh(float radius, Color color) {
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 10; ++corner) {
    // Corners come every 36 degrees, starting at the top. Even ones are tips and odd ones notches,
    // so a radius of 1 alternates between 1 and 0.45.
    outline.push_back(AngleAxis(36.f * corner, kForward) * kUp * (corner % 2 == 0 ? radius : 0.45f * radius));
  }
  return MeshBuilder().Extrude({.outline = outline, .depth = 0.03f, .color = color});
}

}  // namespace kit
