/*
 * Builds a gravel road through a valley, with straw bales and two arches beside and over it, and
 * the daylight. Valley and GravelRoad are merged into one backdrop, while Trackside becomes a
 * separate prop. `startZ` moves one arch only; the road, trees and bales have fixed places.
 */
#include "content/kit/places/sports/rally_stage.h"

#include "content/kit/palette.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kGrass = Rgb(0x8cc96b);
constexpr Color kGravel = Rgb(0xc4a884);

/// The road, and the stones and grass on and beside the stretch that is seen closely.
MeshBuilder GravelRoad() {
  // The wheel ruts and grass are mirrored, then the road and pebbles are added once across the
  // middle. The ruts lie 0.01 m above the gravel. The pebbles spread over 5.3 m to stay within its
  // 5.5 m.
  return MeshBuilder()
      .Plane({.at = {0.8f, 0.02f, 10}, .size = {0.45f, 180}, .color = kGravel.Shaded(0.92f)})
      .Add(props::Scatter(props::Tuft(kGrass.Shaded(0.85f)),
                          {.at = {3.9f, 0, 9}, .size = {2.4f, 26}, .count = 45}))
      .MirrorX()
      .Plane({.at = {0, 0.01f, 10}, .size = {5.5f, 180}, .color = kGravel})
      .Add(props::Scatter(props::Pebble(kGravel.Shaded(0.85f)),
                          {.at = {0, 0, 9}, .size = {5.3f, 30}, .count = 70}));
}

MeshBuilder Valley() {
  constexpr int kPeaks = 13;
  constexpr int kPines = 34;
  MeshBuilder valley;
  // Thirteen peaks divide the circle evenly at 100 m. The sine varies their scale between 0.75 and
  // 1.25, and the extra turn hides that they are copies.
  for (int peak = 0; peak < kPeaks; ++peak) {
    const float heading = peak * 360.f / kPeaks;
    valley.Add(props::Mountain(), {.at = Euler({0, heading, 0}) * kForward * 100.f,
                                   .scale = Vec3(1 + 0.25f * std::sin(peak * 2.4f)),
                                   .turn = {0, heading * 3, 0}});
  }
  const MeshBuilder pine = props::Pine();
  // Pines follow the road from z = -32 to 53.8. Every fourth goes to the right, as do trees 18 to
  // 20 in the clearing. The sine keeps each between 10 and 20 m from the middle, well off the
  // road.
  for (int tree = 0; tree < kPines; ++tree) {
    const float z = tree * 2.6f - 32;
    // A clearing on the left, where trunks would seem to hang from whatever flies over the road.
    const bool isInClearing = z > 13 && z < 21;
    const float side = tree % 4 == 0 || isInClearing ? 1 : -1;
    valley.Add(pine, {.at = {side * (15 + 5 * std::sin(tree * 2.4f)), 0, z}});
  }
  return valley;
}

/// Two inflated arches across the road, and bales of straw beside it.
MeshBuilder Trackside(float startZ) {
  MeshBuilder trackside;
  // The bales leave the stretch between z = 3 and 21 open. At x = 3.4 they stand just outside the
  // road, whose edge is at 2.75.
  for (const float z : {-7.f, -2.f, 3.f, 21.f, 25.f, 29.f}) {
    trackside.Box(
        {.at = {3.4f, 0.25f, z}, .size = {0.7f, 0.5f, 1.3f}, .color = Rgb(0xf2cf5b), .round = 0.1f});
  }
  // The bales are mirrored before the arches are added, because an arch already spans both sides.
  trackside.MirrorX();
  // One arch marks the start and the other stays at -13. Their feet are 4.2 m from the middle,
  // clear of the bales.
  for (const float z : {startZ, -13.f}) {
    trackside.Torus({.at = {0, 0, z},
                     .radius = 4.2f,
                     .thickness = 0.9f,
                     .turn = {-90, 0, 0},
                     .color = palette::kBlue,
                     .arc = 180,
                     .segments = 14});
  }
  return trackside;
}

}  // namespace

void RallyStage(Scene& scene, float startZ) {
  Ground(scene, kGrass);
  Backdrop(scene, "Valley", Valley().Add(GravelRoad()));
  Prop(scene, "Trackside", Trackside(startZ));
}

Atmosphere AlpineDay() {
  // The sun shines mostly towards -x. All other values are the defaults of Atmosphere.
  return {.sunDirection = {-0.75f, -0.7f, -0.2f}};
}

}  // namespace kit::places
