/*
 * Assembles a round tent from 24 equal slices. `Bay` models one slice on the +z side, with canvas,
 * bunting, audience and a piece of the ring's edge, and `BigTop` turns a copy of it by 15 degrees
 * for each step around `middle`. The slice number also picks the colours, which is why the slices
 * are not one shared mesh. The floor cloth is added once, after the slices, and the pedestals form
 * a separate prop.
 */
#include "content/kit/places/indoors/big_top.h"

#include "content/kit/figure/look.h"
#include "content/kit/palette.h"
#include "content/kit/props/people/bleachers.h"
#include "content/kit/set/prop.h"
#include "content/kit/star_mesh.h"

namespace kit::places {
namespace {

constexpr int kBays = 24;
constexpr float kRingRadius = 20;
constexpr float kWallRadius = 25;
// Wide enough to close the wall: a 15 degree slice at radius 25 needs 2 * 25 * tan(7.5°), about
// 6.58. It has to be worked out again if `kBays` or `kWallRadius` changes.
constexpr float kBayWidth = 6.6f;

constexpr Color kCanvas = Rgb(0x2c3a8c);

/// Five colours, over and over.
Color BrightColor(std::size_t index) {
  constexpr std::array kBrightColors{Rgb(0xff6fa5), palette::kGold, palette::kGreen, Rgb(0x38b6ff),
                                     Rgb(0xb56bff)};
  return kBrightColors[index % kBrightColors.size()];
}

void AddAudience(MeshBuilder& bay, int seed) {
  for (int row = 0; row < 2; ++row) {
    // The block under a row is as tall as its bench, 0.6 and then 1.4, so it stands on the ground.
    // Rows are 1.4 apart, which is also the depth of a block, so the steps meet without a gap.
    const Vec3 bench{0, 0.6f + 0.8f * row, kRingRadius + 1.5f + 1.4f * row};
    bay.Box(
        {.at = {0, bench.y / 2, bench.z}, .size = {kBayWidth, bench.y, 1.4f}, .color = kCanvas.Shaded(0.8f)});
    for (int seat = 0; seat < 4; ++seat) {
      // The back row is shifted by 0.7, half a seat, so its guests look between those in front:
      // -1.75 lies midway between -2.45 and -1.05.
      const Vec3 at = bench + kRight * (1.4f * seat - 2.45f + 0.7f * row);
      // Steps of 2 through five colours give the four guests in a row different shirts, as with 0,
      // 2, 4 and 6, which picks colours 0, 2, 4 and 1.
      const int guest = seed + seat * 2 + row * 3;
      // They sit outside the limelight.
      const Color shirt = BrightColor(guest).Shaded(0.75f);
      const Color skin = kSkins[guest % kSkins.size()].Shaded(0.8f);
      bay.Add(props::Spectator(shirt, skin), {.at = at, .scale = Vec3(1.07f)});
    }
  }
}

/// One slice of the tent, on the +z side of its middle.
MeshBuilder Bay(int index) {
  constexpr float kStripe = kBayWidth / 4;
  MeshBuilder bay;
  for (int stripe = 0; stripe < 4; ++stripe) {
    const float x = kStripe * (stripe - 1.5f);
    // An even number of stripes lets light and dark go on alternating into the next bay. The
    // pennants hang at 8 on the outer stripes and 7.6 on the inner ones, so the bunting sags
    // within a bay and meets its neighbour at the same height.
    bay.Plane({.at = {x, 11, kWallRadius},
               .size = {kStripe, 22},
               .turn = {-90, 0, 0},
               .color = kCanvas.Shaded(stripe % 2 ? 1 : 1.3f)})
        .Extrude({.at = {x, stripe % 3 ? 7.6f : 8, kWallRadius - 1},
                  .outline = {{-0.55f, 0}, {0.55f, 0}, {0, -1.1f}},
                  .depth = 0.02f,
                  .color = BrightColor(index * 4 + stripe)});
  }
  AddAudience(bay, index);
  // Red and gold alternate by bay, which closes neatly around the ring because `kBays` is even.
  return bay.Box({.at = {0, 0.25f, kRingRadius},
                  .size = {5.35f, 0.5f, 0.5f},
                  .color = index % 2 ? palette::kGold : Rgb(0xe5483c)});
}

/// A gold-edged runway along z with a row of stars, which crosses a round mat.
MeshBuilder FloorCloth() {
  constexpr float kLength = 2 * kRingRadius;
  const Color cloth = Rgb(0x4a3fa8);
  MeshBuilder floor;
  floor.Torus({.radius = 7, .thickness = 0.2f, .color = palette::kGold, .segments = 40})
      .Disc({.at = kUp * 0.01f, .radius = 7, .color = Rgb(0xf0cf94), .segments = 40})
      .Plane({.at = kUp * 0.02f, .size = {2.2f, kLength}, .color = cloth});
  for (const float x : {-1.15f, 1.15f})
    floor.Plane({.at = {x, 0.02f, 0}, .size = {0.1f, kLength}, .color = palette::kGold});
  // Squashed almost flat and laid on the floor. It is white here, and each copy gets its colour
  // when it is added.
  const MeshBuilder star =
      MeshBuilder().Add(StarMesh(0.6f, kWhite), {.scale = {1, 1, 0.01f}, .turn = {-90, 180, 0}});
  for (float z = 1 - kRingRadius; z < kRingRadius; z += 2.5f)
    floor.Add(star, {.at = {0, 0.03f, z}, .color = palette::kGold});
  for (int spoke = 0; spoke < 10; ++spoke) {
    // The extra 18 degrees keep the stars' centres off the runway. The nearest are at x = ±1.73,
    // and the runway with its edging ends at 1.2; without the shift two stars would lie on its
    // middle line.
    const Vec3 turn{0, 36.f * spoke + 18, 0};
    floor.Add(star, {.at = Euler(turn) * Vec3(0, 0.02f, 5.6f),
                     .scale = Vec3(1.5f),
                     .turn = turn,
                     .color = BrightColor(spoke)});
  }
  return floor;
}

/// A performer's drum with a ball on it.
MeshBuilder Pedestal(Color paint, Color ball) {
  return MeshBuilder()
      .Cone({.at = kUp * 0.3f,
             .radius = 0.6f,
             .topRadius = 0.45f,
             .height = 0.6f,
             .color = paint,
             .segments = 10})
      .Cylinder({.at = kUp * 0.62f, .radius = 0.5f, .height = 0.08f, .color = palette::kGold, .segments = 10})
      .Sphere({.at = kUp, .radius = 0.35f, .color = ball, .segments = 10})
      .Torus({.at = kUp, .radius = 0.32f, .thickness = 0.12f, .turn = {20, 0, 25}, .segments = 10});
}

}  // namespace

Atmosphere Limelight() {
  return {.skyTop = Rgb(0x161c4a),
          .horizon = Rgb(0x232a66),
          .sunDirection = {-0.3f, -0.8f, -0.45f},
          .hazeStart = 22,
          .hazeEnd = 90};
}

void BigTop(Scene& scene, Vec3 middle) {
  Ground(scene, Rgb(0xdba868));
  MeshBuilder tent;
  for (int bay = 0; bay < kBays; ++bay)
    tent.Add(Bay(bay), {.at = middle, .turn = {0, 360.f * bay / kBays, 0}});
  Backdrop(scene, "Big top", tent.Add(FloorCloth(), {.at = middle}));

  MeshBuilder pedestals;
  std::size_t color = 0;
  for (const Vec3 at : {Vec3(-2.3f, 0, -8), Vec3(2, 0, -7), Vec3(-3, 0, -2.5f), Vec3(-3.2f, 0, 11)}) {
    // Drum and ball are two places apart in a list of five colours, so they never match.
    pedestals.Add(Pedestal(BrightColor(color + 2), BrightColor(color)), {.at = middle + at});
    ++color;
  }
  Prop(scene, "Pedestals", pedestals);
}

}  // namespace kit::places
