/*
 * Builds a night-time square with a bank, cut by a road. Every z in BankSquare is an offset from
 * `roadZ`, so the road, paving, houses, moon and street furniture move together when it changes,
 * while their x positions stay fixed. One terrace model is made once and placed six times, turned
 * to face the road or the square. CityNight supplies the matching light separately, and BankSquare
 * doesn't apply it.
 */
#include "content/kit/places/town/bank_square.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/street.h"
#include "content/kit/props/scenery/tiles.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kLitWindow = Rgb(0xffe08a);

/// A portico with a gold coin in its gable, 10 m wide.
MeshBuilder Bank() {
  const Color stone = Rgb(0xd8d2ea);
  MeshBuilder bank;
  // Each column is centred at 2.4 and 4.2 high, so it reaches from the top of the step at 0.3 to
  // the foot of the gable at 4.5. MirrorX below turns the two columns and one window into four and
  // two; the parts after it stand in the middle or span the whole front.
  for (const float x : {1.5f, 4.f}) {
    bank.Cylinder({.at = {x, 2.4f, 1}, .radius = 0.35f, .height = 4.2f, .color = stone, .segments = 10});
  }
  return bank.Box({.at = {2.75f, 2.4f, 0}, .size = {1.1f, 2, 0.1f}, .color = kLitWindow})
      .MirrorX()
      .Box({.at = {0, 2.5f, -2}, .size = {10, 5, 4}, .color = stone.Shaded(0.7f)})
      .Box({.at = {0, 0.15f, 0.9f}, .size = {10, 0.3f, 1.8f}, .color = stone})
      .Box({.at = {0, 1.7f, 0}, .size = {1.7f, 2.8f, 0.1f}, .color = kLitWindow})
      .Extrude({.at = {0, 4.5f, 0.7f},
                .outline = {{-5.2f, 0}, {5.2f, 0}, {5.2f, 0.5f}, {0, 2.3f}, {-5.2f, 0.5f}},
                .depth = 1.8f,
                .color = stone})
      .Cylinder({.at = {0, 5.5f, 1.6f},
                 .radius = 0.65f,
                 .height = 0.15f,
                 .turn = {90, 0, 0},
                 .color = palette::kGold});
}

}  // namespace

Atmosphere CityNight() {
  // Both ambient colours are brighter than the sun in every channel, so surfaces turned away from
  // the light stay readable.
  return {.skyTop = Rgb(0x141a4d),
          .horizon = Rgb(0x6a56b0),
          .sunDirection = {-0.6f, -0.75f, 0.25f},
          .sunColor = {0.4f, 0.37f, 0.3f},
          .ambientSky = {0.62f, 0.63f, 0.8f},
          .ambientGround = {0.55f, 0.5f, 0.66f},
          .hazeStart = 22,
          .hazeEnd = 140};
}

void BankSquare(Scene& scene, float roadZ) {
  const Color flagstone = Rgb(0x8683ad);
  Ground(scene, flagstone);
  // Each square is 24 m deep and centred 17.5 m from the road's middle, so it begins 5.5 m from it
  // and ends at 29.5.
  const MeshBuilder paving = props::Paving(Vec2(24), 1.5f, flagstone);
  const std::array paints{Rgb(0x4d5596), Rgb(0x6a4f94), Rgb(0x3f6b94)};
  const MeshBuilder terrace = props::Terrace(3, paints, kLitWindow);
  // The road is modelled along z, as is its crossing, and both need the quarter turn to run along
  // x. The bank's front looks along +z, so on the far side of the road it is turned right round to
  // face back across it.
  Backdrop(scene, "City",
           MeshBuilder()
               .Add(props::Road({.pavementWidth = 1.5f, .surface = Rgb(0x4a4d70), .pavement = Rgb(0xa5a2c8)}),
                    {.at = {0, 0, roadZ}, .turn = {0, 90, 0}})
               .Add(props::Crossing(), {.at = {0, 0, roadZ}, .turn = {0, 90, 0}})
               .Add(terrace, {.at = {-23, 0, roadZ - 6.5f}})
               .Add(terrace, {.at = {-23, 0, roadZ + 6.5f}, .turn = {0, 180, 0}})
               .Add(terrace, {.at = {-12, 0, roadZ - 17}, .turn = {0, 90, 0}})
               .Add(terrace, {.at = {-19, 0, roadZ + 19}, .turn = {0, 180, 0}})
               .Add(terrace, {.at = {-1, 0, roadZ - 28}})
               .Add(terrace, {.at = {13, 0, roadZ + 19}, .turn = {0, 180, 0}})
               .Add(paving, {.at = {0, 0, roadZ - 17.5f}})
               .Add(paving, {.at = {0, 0, roadZ + 17.5f}})
               .Add(Bank(), {.at = {-3, 0, roadZ + 18}, .turn = {0, 180, 0}}));
  const shape::Sphere moon{.at = {-36, 9, roadZ + 0.5f}, .radius = 1.4f, .color = Rgb(0xfffbe0)};
  Glowing(scene, "Moon", MeshBuilder().Sphere(moon));
  Prop(scene, "Street furniture",
       MeshBuilder()
           .Add(props::StreetLamp(), {.at = {-9, 0, roadZ - 4.6f}})
           .Add(props::StreetLamp(), {.at = {-11, 0, roadZ + 4.6f}, .turn = {0, 180, 0}})
           .Add(props::Hydrant(), {.at = {-4.5f, 0, roadZ - 4.8f}}));
}

}  // namespace kit::places
