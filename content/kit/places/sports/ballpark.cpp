#include "content/kit/places/sports/ballpark.h"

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
  const Vec3 mound{-kBaseLine / 2, 0, -kBaseLine / 2};
  MeshBuilder field;
  for (float x = -32; x < 12; x += 4)
    field.Plane({.at = {x, 0.005f, 0}, .size = {2, 70}, .color = kGrass.Shaded(1.09f)});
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

MeshBuilder Floodlight() {
  MeshBuilder mast;
  mast.Rod({.to = {0, 9, 0}, .radius = 0.14f, .color = Rgb(0xaab3c2), .segments = 6})
      .Box({.at = {0, 9.5f, 0}, .size = {0.3f, 1.7f, 2.5f}, .color = Rgb(0x343a4a)});
  for (const float y : {9.1f, 9.9f}) {
    for (const float z : {-0.8f, 0.f, 0.8f}) {
      mast.Disc({.at = {0.17f, y, z},
                 .radius = 0.32f,
                 .turn = {0, 0, -90},
                 .color = Rgb(0xfff3a8).Shaded(1.4f),
                 .segments = 8});
    }
  }
  return mast;
}

/// A stretch of padded fence with its crowd and a floodlight, 13 m long and facing +x.
MeshBuilder FencedStand() {
  return props::Grandstand(Rgb(0x2f6df0))
      .Box({.at = {1.2f, 0.55f, 0}, .size = {0.2f, 1.1f, 13}, .color = kFence})
      .Box({.at = {1.2f, 1.1f, 0}, .size = {0.26f, 0.1f, 13}, .color = Rgb(0xffd23f)})
      .Add(Floodlight(), {.at = {0.6f, 0, 6.4f}});
}

}  // namespace

void Ballpark(Scene& scene, float homeZ) {
  Ground(scene, kGrass);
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

}  // namespace kit::places
