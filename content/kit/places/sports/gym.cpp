/*
 * Builds a sports hall with painted walls, seats, a court and two baskets, and its light. Wall
 * makes any of the four sides from a width, and HalfCourt joins an end wall to its half of the
 * floor. Gym mirrors the long sides, turns a second half court round to complete the other end,
 * and moves the whole mesh to `middle`.
 */
#include "content/kit/places/sports/gym.h"

#include "content/kit/palette.h"
#include "content/kit/props/people/bleachers.h"
#include "content/kit/set/prop.h"
#include "content/kit/star_mesh.h"

namespace kit::places {
namespace {

constexpr float kHalfWidth = 11;
constexpr float kHalfLength = 20;
constexpr float kHeight = 16;

constexpr Color kParquet = Rgb(0xe9b26a);
constexpr Color kMint = Rgb(0xa9e0d2);
constexpr Color kTeal = Rgb(0x2a9c98);
constexpr Color kTeam = Rgb(0x2f6df0);

/// A painted wall that faces +z, with high windows and the team's pennants between them.
MeshBuilder Wall(float width) {
  // Stands a plane upright to face +z. Each layer is 0.03 m in front of the one below, which keeps
  // overlapping paint from flickering.
  const auto paint = [](float x, float y, float layer, Vec2 size, Color color) {
    return shape::Plane{.at = {x, y, 0.03f * layer}, .size = size, .turn = {90, 0, 0}, .color = color};
  };
  MeshBuilder wall;
  wall.Plane(paint(0, kHeight / 2, 0, {width, kHeight}, kMint))
      .Plane(paint(0, 1.1f, 1, {width, 2.2f}, kTeal))
      .Plane(paint(0, 2.3f, 1, {width, 0.2f}, palette::kGold));
  // Windows are 4 m apart with a pennant 2 m after each, and the limit keeps the last pennant on
  // the wall. A width of 22 gives windows from -8 to 8 and a last pennant at 10.
  for (float x = 3 - width / 2; x < width / 2 - 2; x += 4) {
    wall.Plane(paint(x, 8.5f, 1, {2.4f, 2.4f}, kWhite));
    // Two panes over the white square leave a frame and a middle bar, both 0.12 m wide.
    for (const float pane : {-0.57f, 0.57f})
      wall.Plane(paint(x + pane, 8.5f, 2, {1.02f, 2.15f}, Rgb(0x8fd3f7)));
    wall.Extrude({.at = {x + 2, 9.7f, 0.1f}, .outline = {{-0.5f, 0}, {0.5f, 0}, {0, -2.4f}}, .color = kTeam})
        .Add(StarMesh(0.28f, palette::kGold), {.at = {x + 2, 9.2f, 0.2f}});
  }
  return wall;
}

/// The end wall with its basket, and the half of the court before it.
MeshBuilder HalfCourt() {
  const Color orange = Rgb(0xff7a2a);
  // The basket hangs 1 m in front of the end wall, and its parts are placed relative to this
  // point.
  const Vec3 board{0, 5.6f, 1 - kHalfLength};
  // Only the side line is mirrored. The marks on the board are boxes of growing thickness, 0.1,
  // 0.12 and 0.14 m, so each shows 0.01 m in front of the last and the smallest leaves a white
  // outline.
  return MeshBuilder()
      .Plane({.at = {6.5f, 0.02f, -9}, .size = {0.12f, 18}})
      .MirrorX()
      .Add(Wall(2 * kHalfWidth), {.at = {0, 0, -kHalfLength}})
      .Plane({.at = {0, 0.02f, -18}, .size = {13, 0.12f}})
      .Plane({.at = {0, 0.02f, -15.5f}, .size = {4, 5}, .color = kTeal})
      .Box({.at = board, .size = {2.2f, 1.4f, 0.1f}, .color = kTeam})
      .Box({.at = board + kDown * 0.2f, .size = {0.8f, 0.6f, 0.12f}})
      .Box({.at = board + kDown * 0.2f, .size = {0.64f, 0.44f, 0.14f}, .color = kTeam})
      .Torus({.at = board + Vec3(0, -0.55f, 0.4f), .radius = 0.32f, .thickness = 0.06f, .color = orange})
      .Cone({.at = board + Vec3(0, -0.8f, 0.4f), .radius = 0.17f, .topRadius = 0.3f, .height = 0.45f});
}

}  // namespace

void Gym(Scene& scene, Vec3 middle) {
  Ground(scene, kParquet);
  MeshBuilder hall;
  // Stripes in the parquet lie at 0.01, under the court lines at 0.02.
  for (float x = 0.5f; x < kHalfWidth; x += 2) {
    hall.Plane({.at = {x, 0.01f, 0}, .size = {0.5f, 2 * kHalfLength}, .color = kParquet.Shaded(0.96f)});
  }
  // The quarter turns make the wall and the seats at +x face inwards. The half courts follow
  // MirrorX because each is already complete from side to side; their side lines meet at z = 0.
  hall.Add(Wall(2 * kHalfLength), {.at = {kHalfWidth, 0, 0}, .turn = {0, -90, 0}})
      .Add(props::Bleachers(3, 24, kTeam), {.at = {kHalfWidth - 3, 0, 0}, .turn = {0, -90, 0}})
      .MirrorX()
      .Add(HalfCourt())
      .Add(HalfCourt(), {.turn = {0, 180, 0}})
      .Disc({.at = kUp * 0.02f, .radius = 2.6f, .segments = 32})
      .Disc({.at = kUp * 0.03f, .radius = 2.48f, .color = kTeal, .segments = 32});
  Backdrop(scene, "Gym", hall)->transform().SetPosition(middle);
}

Atmosphere GymLight() {
  // The top of the sky has the colour of the walls, so the hall seems to continue above them.
  return {.skyTop = kMint,
          .horizon = Rgb(0xf6f0dc),
          .sunDirection = {-0.35f, -0.9f, 0.15f},
          .sunColor = {0.3f, 0.28f, 0.22f},
          .ambientSky = {0.78f, 0.79f, 0.82f},
          .ambientGround = {0.8f, 0.75f, 0.7f}};
}

}  // namespace kit::places
