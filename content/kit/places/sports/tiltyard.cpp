/*
 * Builds a tournament ground with two parallel lanes, a castle, stands, tents and pennants, and
 * its morning light. `laneX` is the distance of each lane from the middle, and the castle, the
 * daisies and the row of pennants are placed by it. Tiltyard puts the scenery into one backdrop
 * and the tents and pennants into a separate prop.
 */
#include "content/kit/places/sports/tiltyard.h"

#include <cmath>

#include "content/kit/palette.h"
#include "content/kit/props/people/grandstand.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kStone = Rgb(0xd5d2e0);
constexpr Color kRoyalBlue = Rgb(0x3f62d6);
constexpr Color kPurple = Rgb(0x9256d9);
constexpr Color kTeal = Rgb(0x2fb5a3);

MeshBuilder Tower(float height) {
  // The height sets the top of the wall, and the roof, window and pennant follow from it. At 7 m
  // the roof reaches from 7 to 10.2, and the pennant starts at 10, just inside the tip.
  return MeshBuilder()
      .Cylinder({.at = {0, height / 2, 0}, .radius = 1.8f, .height = height, .color = kStone, .segments = 10})
      .Cone(
          {.at = {0, height + 1.6f, 0}, .radius = 2.3f, .height = 3.2f, .color = kRoyalBlue, .segments = 10})
      .Box({.at = {0, height - 1.5f, -1.75f}, .size = {0.5f, 1, 0.2f}, .color = Rgb(0x4a4668)})
      .Add(props::Pennant({.height = 1.6f, .color = palette::kGold}), {.at = {0, height + 3, 0}});
}

/// 26 m wide, with its gate towards -z.
MeshBuilder Castle() {
  MeshBuilder castle;
  // The battlements start at half a step, so the spacing stays 1.6 m across the middle once
  // mirrored. Their feet sink 0.05 m into the wall, which is 4.5 m high.
  for (float x = 0.8f; x < 12; x += 1.6f)
    castle.Box({.at = {x, 4.8f, 0}, .size = {0.9f, 0.7f, 1}, .color = kStone});
  const Color oak = Rgb(0x7a4a2a);
  // Two towers are mirrored to make four, and the tallest is added alone behind them. The gate is
  // a box with a disc on its top edge, which gives a round arch. The disc is 0.01 m thinner than
  // the box, so their faces do not coincide where they overlap.
  return castle.Add(Tower(7), {.at = {4, 0, 0}})
      .Add(Tower(5.5f), {.at = {12, 0, 0}})
      .MirrorX()
      .Add(Tower(9), {.at = {0, 0, 5}})
      .Box({.at = {0, 2.25f, 0}, .size = {24, 4.5f, 1}, .color = kStone.Shaded(0.94f)})
      .Box({.at = {0, 1.1f, -0.5f}, .size = {2.6f, 2.2f, 0.2f}, .color = oak})
      .Cylinder({.at = {0, 2.2f, -0.5f}, .radius = 1.3f, .height = 0.19f, .turn = {90, 0, 0}, .color = oak});
}

MeshBuilder Pavilion(Color color) {
  // The dark triangle at z = -1.5 reads as the entrance, so a tent faces -z until it is turned.
  return MeshBuilder()
      .Cylinder({.at = {0, 1, 0}, .radius = 1.5f, .height = 2, .color = Rgb(0xfff4dc), .segments = 10})
      .Cylinder({.at = {0, 1.9f, 0}, .radius = 1.7f, .height = 0.3f, .color = palette::kGold, .segments = 10})
      .Cone({.at = {0, 2.8f, 0}, .radius = 1.7f, .height = 1.5f, .color = color, .segments = 10})
      .Extrude(
          {.at = {0, 0, -1.5f}, .outline = {{-0.6f, 0}, {0.6f, 0}, {0, 1.7f}}, .color = color.Shaded(0.6f)})
      .Add(props::Pennant({.height = 1, .color = color}), {.at = {0, 3.4f, 0}, .scale = Vec3(0.7f)});
}

/// Strewn evenly, but in no visible pattern, on the grass beside the lanes.
MeshBuilder Daisies(float laneX) {
  const MeshBuilder daisy = MeshBuilder().Add(props::Daisy(), {.at = kUp * 0.02f, .scale = Vec3(0.85f)});
  MeshBuilder daisies;
  for (int index = 0; index < 170; ++index) {
    const Vec3 at = props::SunflowerSpot(index, 1.05f);
    // Skips spots within 1 m of the middle of either lane, whose half width is 0.85. With `laneX`
    // = 3, a spot at x = -3.6 is dropped and one at -4.2 is kept. This relies on a `laneX` that is
    // not negative.
    if (std::abs(std::abs(at.x) - laneX) > 1) daisies.Add(daisy, {.at = at});
  }
  return daisies;
}

}  // namespace

void Tiltyard(Scene& scene, float laneX) {
  Ground(scene, Rgb(0x74c85a));
  MeshBuilder distance = props::Hills(Rgb(0x5fb56a));
  for (const float x : {-laneX, laneX}) {
    distance.Plane({.at = {x, 0.01f, 0}, .size = {1.7f, 110}, .color = Rgb(0xecd39a)});
  }
  const MeshBuilder stand = props::Grandstand(kPurple);
  // The castle closes the lane on the -x side, with its gate facing down it. The two stands line
  // up along z, facing the lanes.
  distance.Add(Castle(), {.at = {-laneX, 0, 46}})
      .Add(Daisies(laneX))
      .Add(stand, {.at = {-17, 0, -6.5f}})
      .Add(stand, {.at = {-17, 0, 6.5f}});
  for (const Vec3 at :
       {Vec3(12, 0, 36), Vec3(17, 0, 31), Vec3(22, 0, 33), Vec3(24, 0, 22), Vec3(-19, 0, 36)}) {
    distance.Add(props::Tree(), {.at = at, .scale = Vec3(1.2f)});
  }
  Backdrop(scene, "Meadow", distance);

  MeshBuilder camp;
  // The turns point all three entrances roughly at the middle of the ground.
  camp.Add(Pavilion(kTeal), {.at = {9.5f, 0, 20}, .turn = {0, 30, 0}})
      .Add(Pavilion(kRoyalBlue), {.at = {13, 0, 16}, .turn = {0, 60, 0}})
      .Add(Pavilion(Rgb(0xff6fae)), {.at = {-7, 0, -9}, .turn = {0, -120, 0}});
  // The pennants stand 1.4 m outside the middle of the +x lane, beyond its edge, and leave the
  // stretch from z = -11 to 14 open.
  for (const float z : {-16, -11, 14, 19, 24}) {
    camp.Add(props::Pennant({.height = 2.8f, .color = palette::kGold}), {.at = {laneX + 1.4f, 0, z}});
  }
  Prop(scene, "Camp", camp);
}

Atmosphere TournamentMorning() {
  // The sun shines down and towards +z, so it lights the gate side of the castle.
  return {.skyTop = Rgb(0x5a8ff0), .horizon = Rgb(0xffeef0), .sunDirection = {-0.2f, -0.85f, 0.45f}};
}

}  // namespace kit::places
