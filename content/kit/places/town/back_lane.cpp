/*
 * Builds a lane between a row of houses and a high wall, with nearly everything on the right
 * placed relative to the wall's face. BackLane lays the ground, then has Wall and DressPavement
 * add their own objects, and collects paving, houses, washing and trees in one last backdrop. The
 * house fronts stay at a fixed x, so moving the wall widens or narrows the lane and lengthens the
 * washing lines with it. Flat layers are kept apart by small heights: paving at 0.01, chalk at
 * 0.02.
 */
#include "content/kit/places/town/back_lane.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr float kStart = -12;
constexpr float kEnd = 40;
constexpr float kHouseFronts = -6.5f;
constexpr float kWallHeight = 4.4f;

constexpr Color kPaving = Rgb(0xcfc8c0);
constexpr Color kBrick = Rgb(0x62b5c4);
constexpr std::array kPastels{Rgb(0xffd98a), Rgb(0xa9dcb0), Rgb(0xf7b8c8), Rgb(0xb9c4f5)};

/// 5 m wide, and facing +z.
MeshBuilder House(Color paint) {
  // The windows come before MirrorX, which repeats what has been added so far on the other side of
  // x = 0. The body, door and roof sit in the middle and so follow it.
  MeshBuilder house;
  for (const float height : {1.6f, 4.f}) {
    // The front wall is at z = 0. The frame stands 0.05 proud of it and the pane 0.07, so the pane
    // shows in front of its frame.
    house.Box({.at = {1.4f, height, 0}, .size = {1.1f, 1.4f, 0.1f}})
        .Box({.at = {1.4f, height, 0}, .size = {0.86f, 1.16f, 0.14f}, .color = Rgb(0x7fb6de)})
        .Box(
            {.at = {1.4f, height - 0.72f, 0.15f}, .size = {1.2f, 0.24f, 0.3f}, .color = palette::kLeafGreen});
  }
  return house.MirrorX()
      .Box({.at = {0, 2.7f, -2}, .size = {5, 5.4f, 4}, .color = paint})
      .Box({.at = {0, 1.05f, 0}, .size = {1, 2.1f, 0.12f}, .color = paint.Shaded(0.55f)})
      .Wedge({.at = {0, 6.3f, -1.8f}, .size = {5, 1.8f, 4.4f}, .turn = {0, 180, 0}, .color = Rgb(0x8c6a78)});
}

/// A line of washing from x = 0 to `width`.
MeshBuilder Washing(float width) {
  MeshBuilder line;
  line.Rod({.to = kRight * width, .radius = 0.015f, .segments = 4});
  const std::vector<Vec2> shirt{{-0.45f, 0},    {0.45f, 0},      {0.45f, -0.22f},  {0.24f, -0.22f},
                                {0.24f, -0.7f}, {-0.24f, -0.7f}, {-0.24f, -0.22f}, {-0.45f, -0.22f}};
  // Shirts are 0.9 wide and hang every 1.2 m. The 0.5 m margin exceeds half a shirt, so the last
  // one stays clear of the far end: a width of 8 gives six, at 1.2 to 7.2, and a width of 1.7 or
  // less gives none.
  for (int peg = 1; peg * 1.2f < width - 0.5f; ++peg)
    line.Extrude({.at = kRight * (peg * 1.2f), .outline = shirt, .depth = 0.03f, .color = kPastels[peg % 4]});
  return line;
}

MeshBuilder FlowerPot(Color petals) {
  MeshBuilder pot;
  pot.Cone({.at = kUp * 0.14f,
            .radius = 0.14f,
            .topRadius = 0.2f,
            .height = 0.28f,
            .color = Rgb(0xd9824f),
            .segments = 8})
      .Sphere({.at = kUp * 0.38f, .radius = 0.22f, .color = palette::kLeafGreen, .segments = 7});
  // Each blossom's centre lies 0.20 to 0.23 from the middle of the foliage, whose radius is 0.22,
  // so the blossoms are about half sunk in it.
  for (const Vec3 at : {Vec3(-0.15f, 0.5f, -0.08f), Vec3(0.03f, 0.6f, 0.04f), Vec3(0.1f, 0.47f, -0.16f),
                        Vec3(0, 0.47f, 0.18f)})
    pot.Sphere({.at = at, .radius = 0.07f, .color = petals, .segments = 5});
  return pot;
}

/// Chalked along z, 3 m long.
MeshBuilder Hopscotch() {
  constexpr float kSquare = 0.5f;
  MeshBuilder game;
  std::size_t count = 0;
  // Positions count in squares, not metres. The centres run from z = 0 to 2.5, so with half a
  // square at each end the game begins 0.25 m before its origin.
  for (const Vec2 square : {Vec2(0, 0), Vec2(0, 1), Vec2(-0.5f, 2), Vec2(0.5f, 2), Vec2(0, 3), Vec2(-0.5f, 4),
                            Vec2(0.5f, 4), Vec2(0, 5)}) {
    game.Plane({.at = {square.x * kSquare, 0.02f, square.y * kSquare},
                .size = Vec2(kSquare - 0.06f),
                .color = kPastels[count++ % kPastels.size()].Shaded(0.9f)});
  }
  return game;
}

/// Granny's flowers along the kerb, and the children's chalk.
void DressPavement(Scene& scene, float wall) {
  MeshBuilder pots;
  for (int pot = 0; pot < 8; ++pot)
    pots.Add(FlowerPot(pot % 2 ? Rgb(0xff5fa2) : palette::kGold), {.at = {wall - 2.75f, 0, pot * 3.f + 2}});
  Prop(scene, "Flowers", pots);
  MeshBuilder chalk;
  for (const float z : {2.f, 11.5f, 20.f}) chalk.Add(Hopscotch(), {.at = {wall - 1.5f, 0, z}});
  Backdrop(scene, "Chalk", chalk);
}

void Wall(Scene& scene, float face) {
  // The near side is exactly at x = `face`, as the centre is half the 0.8 m thickness behind it.
  const shape::Box wall{.at = {face + 0.4f, kWallHeight / 2, (kStart + kEnd) / 2},
                        .size = {0.8f, kWallHeight, kEnd - kStart},
                        .color = kBrick};
  MeshBuilder model;
  model.Box(wall).Box({.at = wall.at + kUp * (kWallHeight / 2), .size = {1, 0.2f, wall.size.z}});
  for (int course = 0; course < 10; ++course) {
    // The product is taken modulo 5 before the scaling, so successive courses start 0, 1, 2, 0.5
    // and 1.5 m further along, and joints don't line up from one course to the next.
    for (float z = kStart + 1 + course * 7 % 5 * 0.5f; z < kEnd - 1; z += 2.5f) {
      model.Plane({.at = {face - 0.01f, 0.3f + course * 0.41f, z},
                   .size = {0.3f, 0.8f},
                   .turn = {0, 0, 90},
                   .color = kBrick.Shaded(course % 3 ? 1.1f : 0.9f)});
    }
  }
  // Only the plain box is made solid. The coping, which overhangs the face by 0.1 m, and the
  // bricks drawn 0.01 m in front of it are left out.
  Solid(*Backdrop(scene, "Wall", model), wall);
}

}  // namespace

void BackLane(Scene& scene, float wall) {
  Ground(scene, Rgb(0x8d93a3));
  Wall(scene, wall);
  DressPavement(scene, wall);

  MeshBuilder lane;
  for (int slab = 0; kStart + slab * 1.3f < kEnd; ++slab) {
    lane.Plane({.at = {wall - 1.5f, 0.01f, kStart + slab * 1.3f},
                .size = {3, 1.25f},
                .color = kPaving.Shaded(slab % 2 ? 1 : 1.05f)});
  }
  for (int house = 0; house < 9; ++house)
    lane.Add(House(kPastels[house % 4]), {.at = {kHouseFronts, 0, house * 5.f - 2}, .turn = {0, 90, 0}});
  for (int house = 0; house < 4; ++house) {
    const float x = house * 5.f - 6;
    lane.Add(House(kPastels[(house + 1) % 4]), {.at = {x, 0, kEnd}, .turn = {0, 180, 0}})
        .Add(House(kPastels[house]), {.at = {x, 0, kStart - 4}});
  }
  // The lines hang at 4.5 m, level with the top of the coping, and reach from the house fronts to
  // the wall's face.
  for (const float z : {-8, 23, 30})
    lane.Add(Washing(wall - kHouseFronts), {.at = {kHouseFronts, kWallHeight + 0.1f, z}});
  for (const float z : {1, 10, 19, 30})
    lane.Add(props::Tree(), {.at = {wall + 3.4f, 0, z}, .scale = Vec3(1.55f)});
  Backdrop(scene, "Lane", lane);
}

Atmosphere WashingDay() {
  return {.horizon = Rgb(0xffeedd), .sunDirection = {0.5f, -0.75f, 0.3f}};
}

}  // namespace kit::places
