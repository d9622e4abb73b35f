/*
 * Builds grassland around a railway crossing. Road, rails, hills, tufts and trees are all placed
 * relative to `crossing`, so a change of `railwayZ` moves the whole landscape together. Everything
 * but the ground ends up in one backdrop.
 */
#include "content/kit/places/country/prairie.h"

#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/props/vehicles/train.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kGrass = Rgb(0x8fc770);
constexpr Color kDirt = Rgb(0xb8966c);

/// Runs back from its origin along -z.
MeshBuilder DirtRoad() {
  constexpr float kLength = 60;
  return MeshBuilder()
      .Plane({.at = {0, 0.01f, -kLength / 2}, .size = {3.4f, kLength}, .color = kDirt})
      .Plane({.at = {0, 0.02f, -kLength / 2}, .size = {0.4f, kLength}, .color = kDirt.Shaded(0.9f)})
      .Add(props::Scatter(props::Pebble(kDirt.Shaded(0.85f)),
                          {.at = {0, 0, -12}, .size = {3.2f, 20}, .count = 40}));
}

}  // namespace

Atmosphere PrairieDusk() {
  return {.skyTop = Rgb(0x2a3fa0),
          .horizon = Rgb(0x8f8fe6),
          .sunDirection = {-0.7f, -0.6f, 0.3f},
          .sunColor = {0.48f, 0.38f, 0.22f},
          .ambientSky = {0.7f, 0.7f, 0.82f}};
}

void Prairie(Scene& scene, float railwayZ) {
  const Vec3 crossing{0, 0, railwayZ};
  Ground(scene, kGrass);
  MeshBuilder land;
  land.Add(props::Hills(Rgb(0x6f74c0)), {.at = crossing, .scale = {1, 0.55f, 1}})
      .Add(DirtRoad(), {.at = crossing + kBack * 15.f})
      .Add(props::Railway(150), {.at = crossing, .turn = {0, 90, 0}})
      .Add(props::Scatter(props::Tuft(kGrass.Shaded(0.82f)),
                          {.at = crossing + kBack * 8.f, .size = {14, 12}, .count = 90}));
  const MeshBuilder tree = props::Tree(Rgb(0x3f9a55));
  for (const Vec3 at : {Vec3(-9, 0, -17), Vec3(9, 0, 20), Vec3(-12, 0, 18), Vec3(-20, 0, -9), Vec3(-7, 0, 27),
                        Vec3(-44, 0, 7), Vec3(-16, 0, -25)}) {
    land.Add(tree, {.at = crossing + at});
  }
  Backdrop(scene, "Prairie", land);
}

}  // namespace kit::places
