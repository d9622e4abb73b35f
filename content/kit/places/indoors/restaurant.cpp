/*
 * Furnishes a long dining room whose length runs along x. Walls, lights, carpet and table settings
 * are merged in coordinates local to the room and moved to `middle` in one go, while tables and
 * guests are separate scene objects that get `middle` added one by one. `DiningTable` and
 * `DinnerGuest` lie outside the unnamed namespace and can also furnish other scenes. Many pieces
 * are half built, mirrored across x = 0 and then completed, so the order of the builder calls
 * matters.
 */
#include "content/kit/places/indoors/restaurant.h"

#include "content/kit/palette.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr float kHalfLength = 20;
constexpr float kHalfWidth = 8.5f;
constexpr float kWallHeight = 14;

constexpr Color kWallpaper = Rgb(0x2f8088);
constexpr Color kGilt = Rgb(0xf0c04a);
constexpr Color kLinen = Rgb(0xfff6ea);
constexpr Color kVelvet = Rgb(0x6d3f9c);

/// A tall window between curtains, with the night outside.
MeshBuilder Window() {
  const Color night = Rgb(0x22306b);
  return MeshBuilder()
      .Box({.at = {1, 2.9f, 0.1f}, .size = {0.55f, 3.8f, 0.2f}, .color = kVelvet})
      .Sphere({.at = {2, 3.1f, 0.25f}, .radius = 0.2f, .color = palette::kLamplight, .segments = 6})
      .MirrorX()
      .Box({.at = {0, 3, 0}, .size = {1.6f, 3.4f, 0.1f}, .color = night})
      .Box({.at = {0, 3, 0}, .size = {0.07f, 3.4f, 0.14f}, .color = kLinen})
      .Box({.at = {0, 3.5f, 0}, .size = {1.6f, 0.07f, 0.14f}, .color = kLinen})
      .Box({.at = {0, 4.85f, 0.1f}, .size = {2.8f, 0.3f, 0.3f}, .color = kGilt});
}

/// A panelled wall along x that faces +z.
MeshBuilder Wall(float halfLength) {
  MeshBuilder wall;
  // Windows for the right half, which `MirrorX` repeats on the left with the same spacing across
  // the middle. A half length of 20 gives x = 2, 6, 10, 14 and 18, so ten in all; 8.5 gives 2 and
  // 6, so four.
  for (float x = 2; x < halfLength - 1; x += 4) wall.Add(Window(), {.at = {x, 0, 0}});
  const float length = 2 * halfLength;
  return wall.MirrorX()
      .Plane({.at = {0, kWallHeight / 2, 0},
              .size = {length, kWallHeight},
              .turn = {90, 0, 0},
              .color = kWallpaper})
      .Box({.at = {0, 0.5f, 0}, .size = {length, 1, 0.2f}, .color = palette::kWood.Shaded(0.75f)})
      .Box({.at = {0, 1, 0}, .size = {length, 0.1f, 0.26f}, .color = kGilt})
      .Box({.at = {0, 6, 0}, .size = {length, 0.25f, 0.3f}, .color = kGilt});
}

MeshBuilder Chandelier() {
  MeshBuilder chandelier;
  for (float heading = 0; heading < 360; heading += 60) {
    const Vec3 rim = Euler({0, heading, 0}) * kForward * 0.7f;
    chandelier.Rod({.from = rim, .to = {0, 0.8f, 0}, .radius = 0.02f, .color = kGilt, .segments = 4})
        .Sphere({.at = rim + kUp * 0.14f, .radius = 0.13f, .color = palette::kLamplight, .segments = 6});
  }
  return chandelier.Torus({.radius = 0.7f, .thickness = 0.09f, .color = kGilt, .segments = 12})
      .Rod(
          {.from = {0, 0.8f, 0}, .to = {0, kWallHeight, 0}, .radius = 0.025f, .color = kGilt, .segments = 4});
}

/// A runner along x, with gilt borders and a row of lozenges.
MeshBuilder Carpet() {
  const Color blue = Rgb(0x34599f);
  MeshBuilder carpet;
  carpet.Plane({.at = {0, 0.01f, 0}, .size = {2 * kHalfLength, 3}, .color = blue});
  for (const float z : {-1.35f, 1.35f})
    carpet.Plane({.at = {0, 0.02f, z}, .size = {2 * kHalfLength, 0.08f}, .color = kGilt});
  for (float x = 1 - kHalfLength; x < kHalfLength; x += 2) {
    // A square of 1.2 turned by 45 degrees is about 1.7 long, which leaves gaps of 0.3 at a
    // spacing of 2. Heights rise in steps of 0.01 so that the layers do not flicker.
    carpet.Plane({.at = {x, 0.02f, 0}, .size = Vec2(1.2f), .turn = {0, 45, 0}, .color = blue.Shaded(1.25f)})
        .Plane({.at = {x, 0.03f, 0}, .size = Vec2(0.3f), .turn = {0, 45, 0}, .color = kGilt});
  }
  return carpet;
}

MeshBuilder Room() {
  MeshBuilder room;
  // The end wall and the four chandeliers are made for +x and mirrored to -x. The side walls and
  // the carpet span the whole length, so they have to come after `MirrorX`.
  room.Add(Wall(kHalfWidth), {.at = {kHalfLength, 0, 0}, .turn = {0, -90, 0}});
  for (const float x : {5, 13})
    room.Add(Chandelier(), {.at = {x, 4.6f, 2}}).Add(Chandelier(), {.at = {x, 4.6f, -2}});
  const MeshBuilder side = Wall(kHalfLength);
  return room.MirrorX()
      .Add(side, {.at = {0, 0, -kHalfWidth}})
      .Add(side, {.at = {0, 0, kHalfWidth}, .turn = {0, 180, 0}})
      .Add(Carpet());
}

// Faces +z, with its back at -z. The seat and back follow the height used by the sitting poses,
// but the legs are a fixed 0.3 tall and need their own change if that height moves.
MeshBuilder Chair() {
  constexpr float kSeat = poses::kSeatHeight;
  MeshBuilder chair;
  for (const float z : {-0.2f, 0.2f})
    chair.Box({.at = {0.19f, 0.15f, z}, .size = {0.05f, 0.3f, 0.05f}, .color = kGilt});
  return chair.MirrorX()
      .Box({.at = {0, kSeat - 0.08f, 0}, .size = {0.48f, 0.1f, 0.48f}, .color = kVelvet})
      .Box({.at = {0, kSeat + 0.25f, -0.24f}, .size = {0.48f, 0.7f, 0.08f}, .color = kVelvet});
}

/// What a table for two is laid with, and its chairs.
MeshBuilder TableSetting() {
  constexpr float kTop = kDiningTableHeight;
  return MeshBuilder()
      .Add(Chair(), {.at = {0.95f, 0, 0}, .turn = {0, -90, 0}})
      .Disc({.at = {0.36f, kTop + 0.01f, 0}, .radius = 0.15f, .color = kGilt, .segments = 8})
      .MirrorX()
      .Rod({.from = {0, kTop, 0},
            .to = {0, kTop + 0.25f, 0},
            .radius = 0.03f,
            .color = kVelvet,
            .segments = 4})
      .Ellipsoid({.at = {0, kTop + 0.31f, 0}, .size = {0.07f, 0.13f, 0.07f}, .color = kGilt, .segments = 4});
}

}  // namespace

void Restaurant(Scene& scene, Vec3 middle) {
  Ground(scene, Rgb(0xdcb47e));
  MeshBuilder room = Room();
  const MeshBuilder setting = TableSetting();
  for (const Vec3 at :
       {Vec3(4, 0, 2.8f), Vec3(4, 0, -2.8f), Vec3(8.5f, 0, 2.6f), Vec3(8.5f, 0, -2.6f), Vec3(14, 0, 2.8f),
        Vec3(14, 0, -2.8f), Vec3(-11, 0, 3.6f), Vec3(-11, 0, -3.6f), Vec3(-3.5f, 0, -4.5f)}) {
    DiningTable(scene, middle + at);
    // No `middle` here, unlike the table above: the whole room is shifted by it later, and adding
    // it twice would pull the settings away from their tables.
    room.Add(setting, {.at = at});
  }
  Backdrop(scene, "Dining room", MeshBuilder().Add(room, {.at = middle}));
  // The guests sit at the aisle side of the two tables at x = 8.5, 0.9 from the table's centre and
  // turned towards it. Their chairs come from `DinnerGuest`, in addition to the two in the
  // setting.
  DinnerGuest(scene, looks::HeavyLady(), middle + Vec3(8.5f, 0, 1.7f), 0);
  DinnerGuest(scene, looks::Girl(), middle + Vec3(8.5f, 0, -1.7f), 180);
}

Atmosphere Candlelight() {
  // Both sky colours are darker shades of the wallpaper, so what shows above the walls keeps to
  // the colour of the room.
  return {.skyTop = kWallpaper.Shaded(0.6f),
          .horizon = kWallpaper.Shaded(0.8f),
          .sunDirection = {0.4f, -0.9f, 0.15f},
          .sunColor = {0.38f, 0.32f, 0.2f},
          .ambientSky = {0.76f, 0.73f, 0.72f},
          .hazeStart = 18,
          .hazeEnd = 65,
          .shadowDistance = 20};
}

Ref<SceneObject> DiningTable(Scene& scene, Vec3 at) {
  const Vec3 middle = kUp * (kDiningTableHeight / 2);
  const Ref<SceneObject> table = Prop(scene, "Table",
                                      MeshBuilder().Cone({.at = middle,
                                                          .radius = 0.66f,
                                                          .topRadius = 0.6f,
                                                          .height = kDiningTableHeight,
                                                          .color = kLinen,
                                                          .segments = 14}),
                                      at);
  Solid(*table, shape::Box{.at = middle, .size = {1.05f, kDiningTableHeight, 1.05f}});
  return table;
}

Figure DinnerGuest(Scene& scene, const Look& look, Vec3 at, float heading) {
  Pose apart = poses::Sitting();
  apart.arms = {.swing = 42, .spread = 12, .turn = 5, .bend = 72};
  // Copied once the arms are set, so that the two poses differ in the arms' turn alone, 5 against
  // 36. Switching between them reads as clapping.
  Pose together = apart;
  together.arms.turn = 36;
  // The figure is built on the chair object, so place and heading are given just once, to the
  // chair. The guest sits until "Celebrate" applies, then claps in a loop of 0.36 seconds, nearly
  // three times a second.
  return MakeFigure(
      *Prop(scene, "Chair", Chair(), at, {0, heading, 0}), look,
      AnimatorController(clips::Sit()).When("Celebrate", Loop(0.36f, {{0, apart}, {0.16f, together}})),
      {.name = "Guest", .ragdoll = false});
}

}  // namespace kit::places
