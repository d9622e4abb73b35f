/*
 * Lays a neutral test floor: a grid, tape crosses at the given marks and plain blocks.
 */
#include "content/kit/places/indoors/rehearsal_stage.h"

#include "content/kit/palette.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kGrey = Rgb(0xb4bac6);
constexpr Color kTape = palette::kGold;

}  // namespace

void RehearsalStage(Scene& scene, std::initializer_list<float> marks) {
  Ground(scene, kGrey);
  MeshBuilder markings;
  // The 41 lines each way cover x from -20 to 20 and z from -10 to 30. A mark beyond that still
  // gets its cross, but no grid around it; an empty list leaves the grid alone.
  for (float line = -20; line <= 20; ++line) {
    markings.Plane({.at = {line, 0.01f, 10}, .size = {0.04f, 40}, .color = kGrey.Shaded(1.15f)})
        .Plane({.at = {0, 0.01f, 10 + line}, .size = {40, 0.04f}, .color = kGrey.Shaded(1.15f)});
  }
  for (const float z : marks) {
    for (const float turn : {-45, 45}) {
      markings.Plane({.at = {0, 0.02f, z}, .size = {0.12f, 1}, .turn = {0, turn, 0}, .color = kTape});
    }
  }
  Backdrop(scene, "Markings", markings);

  MeshBuilder blocks;
  for (const Vec3 top : {Vec3(-7, 3, 2), Vec3(-9, 2, 21), Vec3(-5, 4, 28), Vec3(5, 3, 24), Vec3(4, 2, -5),
                         Vec3(-3, 2.5f, -9), Vec3(-14, 4, 6)}) {
    // The y of `top` is the block's height, so its centre goes at half of that: a height of 3
    // gives a centre at 1.5 and a base on the floor.
    blocks.Box({.at = top * Vec3(1, 0.5f, 1), .size = {2.5f, top.y, 2.5f}, .color = kGrey.Shaded(0.85f)});
  }
  Prop(scene, "Stand-in scenery", blocks);
}

Atmosphere WorkLight() {
  return {.skyTop = Rgb(0x76839c),
          .horizon = Rgb(0xd5dae3),
          .sunDirection = {-0.5f, -0.8f, -0.4f},
          .hazeStart = 14,
          .hazeEnd = 60};
}

}  // namespace kit::places
