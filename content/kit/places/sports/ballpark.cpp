/*
 * Lays out a baseball field with five stands around it, and gives its evening light. Diamond works
 * from the home plate and FencedStand from its own middle; Ballpark then shifts both by `homeZ`,
 * while the hills and the ground stay put.
 */
#include "content/kit/places/sports/ballpark.h"

#include "content/kit/palette.h"
#include "content/kit/props/people/grandstand.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr float kBaseLine = 14;
constexpr Color kGrass = Rgb(0x49b552);
constexpr Color kClay = Rgb(0xe6b47c);
constexpr Color kFence = Rgb(0x1f7a5c);

/// With the home plate on its origin.
MeshBuilder Diamond() {
  // The middle of the square. From here the four corners fall at 0 and -14 on both axes, which
  // puts one of them on the origin as the home plate.
  const Vec3 mound{-kBaseLine / 2, 0, -kBaseLine / 2};
  MeshBuilder field;
  // Stripes 2 m wide every 4 m alternate with the plain ground. Flat layers rise from here in
  // small steps, grass at 0.005, clay at 0.015, bases at 0.02 and lines at 0.025, so that none
  // flickers through another.
  for (float x = -32; x < 12; x += 4)
    field.Plane({.at = {x, 0.005f, 0}, .size = {2, 70}, .color = kGrass.Shaded(1.09f)});
  // One side holds a path, its line and the base at one corner. Four quarter turns about the mound
  // complete the diamond, so all bases share the shape of the home plate.
  for (const float heading : {0, 90, 180, 270}) {
    const MeshBuilder side =
        MeshBuilder()
            .Plane({.at = {kBaseLine / 2, 0.015f, 0}, .size = {2.2f, kBaseLine}, .color = kClay})
            .Disc({.at = {kBaseLine / 2, 0.015f, kBaseLine / 2},
                   .radius = 2.8f,
                   .color = kClay,
                   .segments = 24})
            .Plane({.at = {kBaseLine / 2 + 0.6f, 0.025f, 0}, .size = {0.08f, kBaseLine}})
            .Extrude(
                {.at = {kBaseLine / 2, 0.02f, kBaseLine / 2},
                 .outline = {{-0.35f, -0.35f}, {0.35f, -0.35f}, {0.35f, 0.1f}, {0, 0.45f}, {-0.35f, 0.1f}},
                 .depth = 0.03f,
                 .turn = {90, 0, 0}});
    field.Add(side, {.at = mound, .turn = {0, heading, 0}});
  }
  return field.Dome({.at = mound, .size = {3.5f, 0.2f, 3.5f}, .color = kClay, .segments = 14});
}

/// A stretch of padded fence with its crowd and a floodlight, 13 m long and facing +x.
MeshBuilder FencedStand() {
  return props::Grandstand(Rgb(0x2f6df0))
      .Box({.at = {1.2f, 0.55f, 0}, .size = {0.2f, 1.1f, 13}, .color = kFence})
      .Box({.at = {1.2f, 1.1f, 0}, .size = {0.26f, 0.1f, 13}, .color = palette::kGold})
      .Add(props::Floodlight(), {.at = {0.6f, 0, 6.4f}, .turn = {0, 90, 0}});
}

}  // namespace

void Ballpark(Scene& scene, float homeZ) {
  Ground(scene, kGrass);
  // Built once and copied five times. A stand faces +x until it is turned; the angles below aim
  // each copy at the diamond, and none stands on the +x side.
  const MeshBuilder stand = FencedStand();
  MeshBuilder park = props::Hills(Rgb(0x5aa878));
  park.Add(Diamond(), {.at = {0, 0, homeZ}})
      .Add(stand, {.at = {-21, 0, homeZ + 1}})
      .Add(stand, {.at = {-20, 0, homeZ - 12}, .turn = {0, -10, 0}})
      .Add(stand, {.at = {-17, 0, homeZ + 13.5f}, .turn = {0, 35, 0}})
      .Add(stand, {.at = {-4, 0, homeZ + 19}, .turn = {0, 90, 0}})
      .Add(stand, {.at = {-8, 0, homeZ - 22}, .turn = {0, -80, 0}});
  Backdrop(scene, "Ballpark", park);
}

Atmosphere BallparkEvening() {
  // The sun shines towards -x, onto the fronts of the stands. Ambient light and haze keep the
  // defaults of Atmosphere.
  return {.skyTop = Rgb(0x6a7be0),
          .horizon = Rgb(0xffd2a0),
          .sunDirection = {-0.65f, -0.65f, -0.1f},
          .sunColor = {0.45f, 0.36f, 0.2f}};
}

}  // namespace kit::places
