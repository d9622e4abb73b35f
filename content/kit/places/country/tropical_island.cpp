/*
 * Builds a boardwalk along z between a sea at -x and palms, with a volcano beyond its far end.
 * TropicalIsland creates three objects besides the ground: the backdrop, a sun that glows and
 * therefore needs an object of its own, and one prop that merges what stands on the sand.
 * IslandSunset supplies matching light but is not applied here.
 */
#include "content/kit/places/country/tropical_island.h"

#include "content/kit/palette.h"
#include "content/kit/props/scenery/beach.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kSand = Rgb(0xf2d596);
constexpr Color kPink = Rgb(0xff6fa5);
constexpr Color kTeal = Rgb(0x19b8b0);
constexpr Color kDarkWood = Rgb(0x6b4226);
constexpr float kShoreX = -6.5f;

MeshBuilder Torch() {
  return MeshBuilder()
      .Rod({.to = {0, 1.5f, 0}, .radius = 0.035f, .color = palette::kWood, .segments = 5})
      .Cone({.at = {0, 1.55f, 0},
             .radius = 0.05f,
             .topRadius = 0.12f,
             .height = 0.25f,
             .color = kDarkWood,
             .segments = 6})
      .Lathe({.at = {0, 1.65f, 0},
              .profile = {{0, 0}, {0.12f, 0.12f}, {0, 0.45f}},
              .color = palette::kGold,
              .segments = 6});
}

MeshBuilder Volcano() {
  return MeshBuilder()
      .Cone({.at = {0, 7, 0},
             .radius = 26,
             .topRadius = 4,
             .height = 14,
             .color = Rgb(0x4d3a6b),
             .segments = 9})
      .Cone({.at = {0, 13.4f, 0},
             .radius = 5.6f,
             .topRadius = 4,
             .height = 1.5f,
             .color = Rgb(0xff5a2a),
             .segments = 9})
      .Dome({.size = {70, 4, 60}, .color = Rgb(0x2f8f5f)});
}

MeshBuilder SurfShack() {
  MeshBuilder shack;
  shack.Box({.at = {0, 1.3f, 0}, .size = {4, 2.6f, 3}, .color = kTeal})
      .Box({.at = {0, 1.6f, 1.5f}, .size = {2.2f, 1, 0.1f}, .color = Rgb(0x24506a)})
      .Cone({.at = {0, 3.3f, 0}, .radius = 3.4f, .height = 1.6f, .color = Rgb(0xe0b257), .segments = 8});
  for (const float x : {-1.6f, 1.6f}) {
    shack.Add(props::Surfboard(x < 0 ? kPink : palette::kGold), {.at = {x, 1, 1.7f}, .turn = {80, 0, 0}});
  }
  return shack;
}

/// What bathers and the tide have left on the sand, within 2 m of the origin.
MeshBuilder BeachLitter() {
  MeshBuilder litter;
  // Seven stripes, with teal on the even ones, make both ends of the towel teal.
  for (int stripe = 0; stripe < 7; ++stripe) {
    litter.Plane(
        {.at = {0, 0.01f, stripe * 0.2f}, .size = {0.7f, 0.2f}, .color = stripe % 2 ? kWhite : kTeal});
  }
  for (const Vec3 at : {Vec3(-0.7f, 0, -0.5f), Vec3(0.5f, 0, -0.35f), Vec3(-0.8f, 0, 1.5f)}) {
    litter.Add(props::Starfish(kPink), {.at = at, .turn = {0, at.z * 70, 0}});
  }
  return litter.Torus(
      {.at = {0, 0.07f, 1}, .radius = 0.2f, .thickness = 0.14f, .color = palette::kGold, .segments = 12});
}

MeshBuilder SeaAndBoardwalk() {
  MeshBuilder model;
  const auto water = [&model](float from, float to, Color color) {
    // The width is from - to, so strips have to be given from the shore outwards, in falling x.
    // Each starts where the last one ended, as they share one height.
    model.Plane({.at = {(from + to) / 2, 0.02f, 0}, .size = {from - to, 400}, .color = color});
  };
  water(kShoreX, kShoreX - 0.6f, kWhite);
  water(kShoreX - 0.6f, kShoreX - 6, Rgb(0x4fc9d6));
  water(kShoreX - 6, -200, Rgb(0x3f7fd0));
  for (int plank = -30; plank < 90; ++plank) {
    model.Plane({.at = {0, 0.01f, plank * 0.5f},
                 .size = {2.2f, 0.46f},
                 .color = Rgb(0x6f8494).Shaded(plank % 3 ? 1 : 0.93f)});
  }
  return model.Add(Volcano(), {.at = {-4, 0, 90}});
}

}  // namespace

Atmosphere IslandSunset() {
  // The light travels towards +x, away from the sea, where TropicalIsland puts the visible sun.
  // Whoever moves one has to move the other.
  return {.skyTop = Rgb(0x8a5fd6),
          .horizon = Rgb(0xffb08a),
          .sunDirection = {0.7f, -0.6f, -0.1f},
          .sunColor = {0.4f, 0.26f, 0.12f},
          .ambientSky = {0.8f, 0.72f, 0.82f},
          .ambientGround = {0.88f, 0.76f, 0.72f},
          .hazeStart = 40,
          .hazeEnd = 220};
}

void TropicalIsland(Scene& scene) {
  Ground(scene, kSand);
  Backdrop(scene, "Sea", SeaAndBoardwalk());
  // Only 1 m deep along x but 8 m wide and 4 m high, the dome looks like a half-set disc from the
  // beach.
  const shape::Dome sun{.at = {-45, 1.1f, 15}, .size = {1, 4, 8}, .color = Rgb(0xfff08a), .segments = 24};
  Glowing(scene, "Sun", MeshBuilder().Dome(sun));

  MeshBuilder island;
  const MeshBuilder palm = props::Palm();
  for (const Vec3 at : {Vec3(4, 0, -8), Vec3(-4.5f, 0, -5), Vec3(3.6f, 0, 3), Vec3(-4, 0, 31), Vec3(4, 0, 37),
                        Vec3(-3, 0, 42)}) {
    // The bush is placed in the island's coordinates, so it stands 1 m towards -z from the palm
    // whatever the palm's heading.
    island.Add(palm, {.at = at, .turn = {0, at.z * 40, 0}}).Add(props::Bush(), {.at = at + kBack});
  }
  // Only on the side of the sea, as a camera travels along the other.
  const MeshBuilder torch = Torch();
  // At x = -1.6 the torches stand 0.5 m clear of the boards, which end at -1.1.
  for (const float z : {-12, -7, -2, 3, 28, 33, 39}) island.Add(torch, {.at = {-1.6f, 0, z}});
  const MeshBuilder litter = BeachLitter();
  island.Add(litter, {.at = {2.5f, 0, 14.4f}, .turn = {0, 15, 0}})
      .Add(litter, {.at = {-2.6f, 0, 0}, .turn = {0, -30, 0}});
  Prop(scene, "Island", island.Add(SurfShack(), {.at = {0, 0, -17}}));
}

}  // namespace kit::places
