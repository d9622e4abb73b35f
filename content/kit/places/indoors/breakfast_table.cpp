/*
 * Lays out a table scene at giant size, with the cloth as its ground. The check pattern and three
 * copies of one tiled wall form the backdrop, and the bottles, cups, egg and cheese are merged
 * into one prop. Each object is modelled standing on y = 0 around its own origin, so placing it
 * takes just x and z. The +x side has no wall.
 */
#include "content/kit/places/indoors/breakfast_table.h"

#include "content/kit/palette.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kCloth = Rgb(0xeef7ff);
constexpr Color kCheck = Rgb(0x7fbdf2);
constexpr Color kTiles = Rgb(0x7fd6c4);

// Weaves three tones out of two colours and the bare ground. With stripes 1.2 wide, the square at
// (1.2, 1.2) is dark, those at (2.4, 1.2) and (1.2, 2.4) are pale, and the one at (2.4, 2.4) is
// left open to show the cloth.
MeshBuilder Checks() {
  constexpr float kWidth = 1.2f;
  constexpr float kReach = 30;
  const Color thread = Rgb(0xb9dcf9);
  MeshBuilder checks;
  for (float across = -kReach; across <= kReach; across += 2 * kWidth) {
    checks.Plane({.at = {across, 0.01f, 0}, .size = {kWidth, 2 * kReach}, .color = thread});
    for (float along = -kReach; along <= kReach; along += 2 * kWidth) {
      // The dark square lies on top of the pale stripe and so has to be higher. The pale square
      // falls between two stripes and can share their height.
      checks.Plane({.at = {across, 0.02f, along}, .size = Vec2(kWidth), .color = kCheck})
          .Plane({.at = {across + kWidth, 0.01f, along}, .size = Vec2(kWidth), .color = thread});
    }
  }
  return checks;
}

/// 60 m wide, facing +z.
MeshBuilder TiledWall() {
  constexpr float kTile = 3;
  MeshBuilder wall;
  wall.Box({.at = {0, 12, 0}, .size = {60, 24, 0.2f}, .color = kTiles});
  // The joints start and stop one tile short of the edges. They reach z = 0.15 and the tiles 0.1,
  // so they stand out by 0.05.
  for (float x = -27; x < 30; x += kTile)
    wall.Box({.at = {x, 12, 0.1f}, .size = {0.1f, 24, 0.1f}, .color = kCloth});
  for (float y = kTile; y < 24; y += kTile)
    wall.Box({.at = {0, y, 0.1f}, .size = {60, 0.1f, 0.1f}, .color = kCloth});
  return wall;
}

MeshBuilder SqueezeBottle(Color sauce) {
  // Profile points are radius and height. The body ends open at radius 0.5, and the cap hides
  // this: it starts slightly lower, at 3.55, with a radius of 0.58. Label and band are 0.02 and
  // 0.04 wider than the body, so that each shows over what it covers.
  return MeshBuilder()
      .Lathe({.profile = {{0, 0}, {0.8f, 0}, {0.9f, 0.2f}, {0.9f, 3}, {0.75f, 3.4f}, {0.5f, 3.6f}},
              .color = sauce,
              .segments = 14})
      .Cylinder({.at = {0, 1.7f, 0}, .radius = 0.92f, .height = 1.2f, .color = Rgb(0xfff4dc), .segments = 14})
      .Cylinder({.at = {0, 1.7f, 0}, .radius = 0.94f, .height = 0.3f, .color = sauce, .segments = 14})
      .Lathe({.profile = {{0.58f, 3.55f}, {0.58f, 4}, {0.25f, 4.05f}, {0.07f, 5}, {0, 5}},
              .color = sauce.Shaded(0.8f),
              .segments = 12});
}

MeshBuilder Teacup(Color glaze) {
  return MeshBuilder()
      .Cone({.at = {0, 0.12f, 0}, .radius = 1.4f, .topRadius = 2.1f, .height = 0.24f, .segments = 16})
      .Lathe(
          {.profile = {{0.8f, 0.2f}, {1.3f, 0.9f}, {1.45f, 2.2f}, {0, 2.2f}}, .color = glaze, .segments = 16})
      .Disc({.at = {0, 2.21f, 0}, .radius = 1.3f, .color = Rgb(0x8a5430), .segments = 16})
      .Torus({.at = {1.6f, 1.35f, 0},
              .radius = 0.5f,
              .thickness = 0.24f,
              .turn = {90, 0, 0},
              .color = glaze,
              .segments = 12});
}

MeshBuilder BoiledEgg() {
  return MeshBuilder()
      .Lathe({.profile = {{0.7f, 0}, {0.2f, 0.4f}, {0.7f, 0.8f}, {0.8f, 1.4f}},
              .color = Rgb(0x4a7fd6),
              .segments = 12})
      .Ellipsoid({.at = {0, 1.65f, 0}, .size = {1.5f, 2, 1.5f}, .color = Rgb(0xffe6c4), .segments = 12});
}

MeshBuilder Cheese() {
  MeshBuilder cheese;
  for (const Vec3 hole : {Vec3(0.5f, 0.9f, 0.26f), Vec3(0.35f, -0.1f, 0.17f), Vec3(1.1f, 1.15f, 0.15f)}) {
    // A hole's three numbers are its height, its z and its radius, not a position. Each disc lies
    // 0.01 outside the wedge's side at x = 0.9, and `MirrorX` repeats it on the other side before
    // the wedge itself is added.
    cheese.Disc(
        {.at = {0.91f, hole.x, hole.y}, .radius = hole.z, .turn = {0, 0, -90}, .color = Rgb(0xe09a1c)});
  }
  return cheese.MirrorX().Wedge({.at = {0, 0.8f, 0}, .size = {1.8f, 1.6f, 3}, .color = palette::kGold});
}

}  // namespace

void BreakfastTable(Scene& scene) {
  Ground(scene, kCloth);
  const MeshBuilder wall = TiledWall();
  Backdrop(scene, "Kitchen",
           Checks()
               .Add(wall, {.at = {0, 0, -18}})
               .Add(wall, {.at = {0, 0, 30}, .turn = {0, 180, 0}})
               .Add(wall, {.at = {-13, 0, 5}, .turn = {0, 90, 0}}));

  Prop(scene, "Breakfast",
       MeshBuilder()
           .Add(SqueezeBottle(Rgb(0xe8392e)), {.at = {-5.5f, 0, 17}})
           .Add(SqueezeBottle(palette::kGold), {.at = {-3.6f, 0, 19.5f}})
           .Add(SqueezeBottle(Rgb(0x63b83e)), {.at = {-7.5f, 0, 19}})
           .Add(Teacup(palette::kPink), {.at = {-6.5f, 0, -3}})
           .Add(Teacup(Rgb(0x9b7be8)), {.at = {5.5f, 0, 25}})
           .Add(BoiledEgg(), {.at = {-4, 0, 1.5f}})
           .Add(Cheese(), {.at = {4.2f, 0, -3}, .turn = {0, 60, 0}}));
}

Atmosphere KitchenLight() {
  // Sky and horizon have the same colour, so no gradient shows behind the walls.
  return {.skyTop = Rgb(0xfff3d6), .horizon = Rgb(0xfff3d6), .sunDirection = {-0.45f, -0.85f, -0.2f}};
}

}  // namespace kit::places
