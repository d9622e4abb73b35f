/*
 * Models palms, a surfboard and a starfish as plain meshes; the crown is separate, so that it can
 * also be used without the trunk.
 */
#include "content/kit/props/scenery/beach.h"

#include "content/kit/palette.h"
#include "content/kit/star_mesh.h"

namespace kit::props {

// Both trunk pieces share `bend` and a radius of 0.17 there, so the joint shows no step.
MeshBuilder Palm() {
  const Vec3 bend{0.15f, 2.2f, 0};
  const Vec3 top{0.7f, 4.4f, 0};
  return MeshBuilder()
      .Limb(
          {.from = kZero, .to = bend, .radius = 0.22f, .endRadius = 0.17f, .color = kPalmBark, .segments = 6})
      .Rod({.from = bend, .to = top, .radius = 0.17f, .endRadius = 0.12f, .color = kPalmBark, .segments = 6})
      .Add(PalmCrown(), {.at = top});
}

MeshBuilder PalmCrown() {
  constexpr Color kCoconut = Rgb(0x6b4226);
  MeshBuilder crown;
  for (int frond = 0; frond < 7; ++frond) {
    // Odd fronds droop by 22 degrees and are darker. The heading is integer maths: frond 1 gets
    // 360 / 7 = 51.
    const Vec3 turn{frond % 2 ? 22 : -2, frond * 360 / 7, 0};
    crown.Ellipsoid({.at = Euler(turn) * kForward * 0.85f + kUp * 0.15f,
                     .size = {0.55f, 0.14f, 1.9f},
                     .turn = turn,
                     .color = palette::kLeafGreen.Shaded(frond % 2 ? 0.88f : 1),
                     .segments = 6});
  }
  for (const float z : {-0.17f, 0.17f}) {
    crown.Sphere({.at = {0.1f, -0.15f, z}, .radius = 0.15f, .color = kCoconut, .segments = 6});
  }
  return crown;
}

// The second ellipsoid is a stripe: 0.3 as wide, but 1.15 as thick, so it shows through the paint
// above and below.
MeshBuilder Surfboard(Color paint, Vec3 size) {
  return MeshBuilder()
      .Ellipsoid({.size = size, .color = paint, .segments = 14})
      .Ellipsoid({.size = size * Vec3(0.3f, 1.15f, 0.97f), .segments = 8});
}

// The star is built upright, so it is turned to lie flat and raised slightly.
MeshBuilder Starfish(Color color) {
  return MeshBuilder().Add(StarMesh(0.16f, color), {.at = kUp * 0.02f, .turn = {-90, 0, 0}});
}

}  // namespace kit::props
