/*
 * Builds a round tent from 24 equal slices. Bay models one slice at its final distance on the +z
 * side, with wall, flags, audience and ring kerb, and BigTop turns copies of it about `middle` in
 * steps of 15 degrees. The slice's index only varies its colours.
 */
#include "content/kit/places/big_top.h"

#include "content/kit/figure/look.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr int kBays = 24;
constexpr float kRingRadius = 20;
constexpr float kWallRadius = 25;
// At the wall, a slice needs 2 * 25 * tan(7.5 degrees) = 6.58 m to meet its neighbours, so this
// depends on both the bay count and the wall radius.
constexpr float kBayWidth = 6.6f;

constexpr Color kCanvas = Rgb(0x2c3a8c);
constexpr Color kGold = Rgb(0xffc933);
constexpr std::array kBrightColors{Rgb(0xff6fa5), kGold, Rgb(0x35c48a), Rgb(0x38b6ff), Rgb(0xb56bff)};

void AddAudience(MeshBuilder& bay, int seed) {
  const std::array skins{kFairSkin, kTanSkin, kDarkSkin};
  for (int row = 0; row < 2; ++row) {
    const Vec3 bench{0, 0.6f + 0.8f * row, kRingRadius + 1.5f + 1.4f * row};
    bay.Box(
        {.at = {0, bench.y / 2, bench.z}, .size = {kBayWidth, bench.y, 1.4f}, .color = kCanvas.Shaded(0.8f)});
    for (int seat = 0; seat < 4; ++seat) {
      // The front row sits at x = -2.45, -1.05, 0.35 and 1.75, and the back row 0.7 m further
      // along, so its guests look between the heads in front.
      const Vec3 at = bench + kRight * (1.4f * seat - 2.45f + 0.7f * row);
      // Must not be negative, as it picks array elements by remainder. Steps of 2 give neighbours
      // in a row different clothes and skin.
      const int guest = seed + seat * 2 + row * 3;
      bay.Dome({.at = at,
                .size = {0.65f, 0.65f, 0.5f},
                .color = kBrightColors[guest % 5].Shaded(0.75f),
                .segments = 5})
          .Sphere({.at = at + kUp * 0.8f,
                   .radius = 0.23f,
                   .color = skins[guest % 3].Shaded(0.8f),
                   .segments = 6});
    }
  }
}

/// One slice of the tent, on the +z side of its middle.
MeshBuilder Bay(int index) {
  constexpr float kStripe = kBayWidth / 4;
  MeshBuilder bay;
  for (int stripe = 0; stripe < 4; ++stripe) {
    const float x = kStripe * (stripe - 1.5f);
    bay.Plane({.at = {x, 11, kWallRadius},
               .size = {kStripe, 22},
               .turn = {-90, 0, 0},
               .color = kCanvas.Shaded(stripe % 2 ? 1 : 1.3f)})
        .Extrude({.at = {x, stripe % 3 ? 7.6f : 8, kWallRadius - 1},
                  .outline = {{-0.55f, 0}, {0.55f, 0}, {0, -1.1f}},
                  .depth = 0.02f,
                  .color = kBrightColors[(index * 4 + stripe) % 5]});
  }
  AddAudience(bay, index);
  // The kerb's two colours alternate around the whole ring only while the number of bays is even.
  return bay.Box({.at = {0, 0.25f, kRingRadius},
                  .size = {5.35f, 0.5f, 0.5f},
                  .color = index % 2 ? kGold : Rgb(0xe5483c)});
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
  Backdrop(scene, "Big top", tent);
}

}  // namespace kit::places
