/*
 * Builds a straight town street over a plain ground, as one backdrop and one prop. Street models
 * the road, fallen leaves, crossing and terraces around its own z = 0, and Avenue then shifts that
 * whole model along z. Kerbside places its lamps, trees, cones, hydrant and car directly in scene
 * coordinates, so the same z means a different spot in the two helpers.
 */
#include "content/kit/places/town/avenue.h"

#include <array>

#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/props/scenery/street.h"
#include "content/kit/props/vehicles/road_vehicles.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

// Half of kLength is 45.5, so the shifted road runs from 13.5 - 45.5 = -32 to 13.5 + 45.5 = 59.
constexpr float kMiddle = 13.5f;
constexpr float kLength = 91;
constexpr float kRoadWidth = 10;
constexpr std::array kPaints{Rgb(0x8fd0c9), Rgb(0xf5dc9a), Rgb(0x9db8ec), Rgb(0xc9b2e6)};

/// The road with its wear and tear, and the houses all round.
MeshBuilder Street() {
  const MeshBuilder leaf =
      MeshBuilder().Disc({.at = kUp * 0.03f, .radius = 0.07f, .color = Rgb(0xe8b04a), .segments = 4});
  const MeshBuilder terrace = props::Terrace(13, kPaints);
  const MeshBuilder corner = props::Terrace(3, kPaints);
  MeshBuilder street = props::Road({.length = kLength, .width = kRoadWidth});
  // These z values are local to the street: the manhole at -13 ends up at 0.5 in the scene.
  for (const Vec3 at : {Vec3(1.4f, 0, -13), Vec3(2, 0, -1), Vec3(1.2f, 0, -5.5f), Vec3(-0.9f, 0, 11)})
    street.Add(props::Manhole(), {.at = at});
  return street.Add(props::Scatter(leaf, {.size = {kRoadWidth, 50}, .count = 160}))
      .Add(props::Crossing(kRoadWidth), {.at = {0, 0, -9.5f}})
      .Add(terrace, {.at = {-8, 0, 0.5f}, .turn = {0, 90, 0}})
      .Add(terrace, {.at = {8, 0, 0.5f}, .turn = {0, -90, 0}})
      .Add(corner, {.at = {0, 0, kLength / 2}, .turn = {0, 180, 0}})
      .Add(corner, {.at = {0, 0, -kLength / 2}});
}

MeshBuilder Kerbside() {
  MeshBuilder kerbside;
  // The right-hand lamps stand 2 m nearer than the left-hand ones, which staggers the rows: 8 on
  // the left goes with 6 on the right.
  for (const float z : {-4, 8, 20, 32, 44}) {
    kerbside.Add(props::StreetLamp(), {.at = {-5.5f, 0, z}, .turn = {0, 90, 0}})
        .Add(props::StreetLamp(), {.at = {7, 0, z - 2}, .turn = {0, -90, 0}})
        .Add(props::Tree(), {.at = {-6.2f, 0, z + 3.5f}, .scale = Vec3(0.8f)});
  }
  for (const float z : {2, 6, 10, 21, 25, 29}) kerbside.Add(props::TrafficCone(), {.at = {-3.6f, 0, z}});
  return kerbside.Add(props::Hydrant(), {.at = {-5.6f, 0, 9.5f}})
      .Add(props::ParkedCar(Rgb(0x58c48a)), {.at = {-3.4f, 0, -2}, .turn = {0, 180, 0}});
}

}  // namespace

void Avenue(Scene& scene) {
  Ground(scene, Rgb(0x86cc62));
  Backdrop(scene, "Avenue", MeshBuilder().Add(Street(), {.at = kForward * kMiddle}));
  Prop(scene, "Kerbside", Kerbside());
}

Atmosphere AvenueDay() {
  return {.sunDirection = {-0.7f, -0.65f, 0.25f}};
}

}  // namespace kit::places
