/*
 * Builds a frontier street, closed by rows of stores on both sides and at both ends. Storefront
 * makes one front, Stores lines them up around its own origin, and Outskirts and StreetSide turn
 * those rows to face the street. WesternTown splits the result in two: the near row, wagons, cacti
 * and bales go into a prop because they need shadows, and the rest, with the dirt and bunting,
 * into a backdrop. Small turns and paints are derived from positions and indices, so the town
 * looks varied but is the same each time.
 */
#include "content/kit/places/town/western_town.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/barrel.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr float kStreetStart = -12;
constexpr float kStreetEnd = 36;
constexpr float kStreetMiddle = (kStreetStart + kStreetEnd) / 2;
// The fronts are not symmetrical about x = 0: the street's middle is at x = 2, which is where the
// rows at both ends are centred.
constexpr float kNearFronts = -5.5f;
constexpr float kFarFronts = 9.5f;

constexpr Color kSand = Rgb(0xf3c27a);
constexpr Color kCanyon = Rgb(0xdd7f4b);
constexpr Color kCream = Rgb(0xfff0d2);
constexpr Color kDarkWood = Rgb(0x5a3a2a);
constexpr Color kHay = Rgb(0xe8c84e);
// No red, so that the stuntman stands out against every front.
constexpr std::array kPaints{Rgb(0x4fa3b8), Rgb(0xe9b44c), Rgb(0x6fb36a), Rgb(0x8f6fc0), Rgb(0x5b84c9)};
constexpr std::array kFlags{palette::kRed, kCream, palette::kBlue};

/// A clapboard front with a porch, 4.5 m wide.
MeshBuilder Storefront(Color paint, float height) {
  // The sign hangs from the top of the front, while the porch stays at a fixed height. The lowest
  // store, 3.8 m, has the sign's lower edge at 2.775, a little above the porch roof, whose highest
  // edge is about 2.64; a much lower store would sink its sign into the roof.
  const Vec3 sign{0, height - 0.7f, 0};
  MeshBuilder store;
  // Everything up to MirrorX is one half of the front, repeated on the other side. Frame and pane
  // share a centre, and the pane is thicker, so it shows 0.02 in front.
  store.Box({.at = {2, 1.15f, 1.3f}, .size = {0.16f, 2.3f, 0.16f}, .color = palette::kWood})
      .Box({.at = {1.45f, 0.85f, 1.3f}, .size = {1.1f, 0.09f, 0.09f}, .color = palette::kWood})
      .Box({.at = {0.9f, 0.45f, 1.3f}, .size = {0.11f, 0.9f, 0.11f}, .color = palette::kWood})
      .Box({.at = {1.3f, 1.4f, 0}, .size = {0.95f, 1.05f, 0.1f}, .color = kCream})
      .Box({.at = {1.3f, 1.4f, 0}, .size = {0.75f, 0.85f, 0.14f}, .color = Rgb(0x8fd3f0)})
      .Box({.at = {0.25f, 1.05f, 0.08f}, .size = {0.45f, 0.8f, 0.05f}, .color = palette::kWood.Shaded(1.15f)})
      .Box({.at = sign + kRight * 0.8f, .size = {0.7f, 0.12f, 0.16f}, .color = paint.Shaded(0.6f)})
      .MirrorX()
      .Box({.at = {0, height / 2, -1.5f}, .size = {4.5f, height, 3}, .color = paint})
      .Box({.at = {0, height, -0.1f}, .size = {4.7f, 0.2f, 0.5f}, .color = kCream})
      .Box({.at = {0, height + 0.3f, -0.1f}, .size = {2.2f, 0.6f, 0.2f}, .color = paint})
      .Box({.at = sign, .size = {2.8f, 0.65f, 0.12f}, .color = kCream})
      .Box({.at = sign, .size = {0.32f, 0.32f, 0.16f}, .turn = {0, 0, 45}, .color = paint.Shaded(0.6f)})
      .Box({.at = {0, 1.05f, 0}, .size = {1, 1.9f, 0.1f}, .color = kDarkWood})
      .Box({.at = {0, 2.45f, 0.7f},
            .size = {4.5f, 0.1f, 1.6f},
            .turn = {10, 0, 0},
            .color = paint.Shaded(0.75f)})
      .Box({.at = {0, 0.08f, 0.75f}, .size = {4.5f, 0.16f, 1.5f}, .color = palette::kWood});
  return store;
}

/// `count` stores along x, 4.8 m apiece.
MeshBuilder Stores(int count) {
  constexpr std::array kHeights{4.3f, 3.8f, 4.8f};
  MeshBuilder row;
  for (int store = 0; store < count; ++store) {
    // Five paints and three heights share no factor, so a pairing returns only after 15 stores,
    // and the nine of a long row all differ.
    row.Add(Storefront(kPaints[store % kPaints.size()], kHeights[store % kHeights.size()]),
            {.at = kRight * (4.8f * (store - (count - 1) / 2.f))});
  }
  return row;
}

MeshBuilder WaterTower() {
  MeshBuilder tower;
  for (const float z : {-1.f, 1.f}) {
    // The legs lean inwards from 1.5 at the ground to 1 at a height of 6, where the tank's
    // underside begins.
    tower.Rod(
        {.from = {1.5f, 0, 1.5f * z}, .to = {1, 6, z}, .radius = 0.12f, .color = kDarkWood, .segments = 4});
  }
  return tower.MirrorX()
      .Cylinder({.at = kUp * 7.1f, .radius = 1.6f, .height = 2.2f, .color = palette::kWood, .segments = 10})
      .Cone({.at = kUp * 8.7f, .radius = 1.9f, .height = 1, .color = kCanyon.Shaded(0.8f), .segments = 10});
}

MeshBuilder CoveredWagon() {
  const Vec3 upright{0, 0, 90};
  MeshBuilder wheel;
  wheel.Torus({.radius = 0.55f, .thickness = 0.1f, .turn = upright, .color = kDarkWood, .segments = 12});
  // Each bar spans the whole wheel, so four of them, 45 degrees apart, make eight spokes.
  for (const float angle : {0, 45, 90, 135})
    wheel.Box({.size = {0.05f, 1.1f, 0.05f}, .turn = {angle, 0, 0}, .color = kHay});
  // The canvas is a thick rod with its lower part sunk in the wagon's bed, so only an arch shows.
  // The dark rod inside is 0.02 longer at either end and appears as the opening.
  return MeshBuilder()
      .Add(wheel, {.at = {0.85f, 0.6f, 0.95f}})
      .Add(wheel, {.at = {0.85f, 0.6f, -0.95f}})
      .MirrorX()
      .Box({.at = kUp * 1.f, .size = {1.55f, 0.6f, 3}, .color = palette::kWood})
      .Rod(
          {.from = {0, 1.6f, -1.4f}, .to = {0, 1.6f, 1.4f}, .radius = 0.85f, .color = kCream, .segments = 12})
      .Rod({.from = {0, 1.7f, -1.42f},
            .to = {0, 1.7f, 1.42f},
            .radius = 0.4f,
            .color = kDarkWood,
            .segments = 10});
}

MeshBuilder HayBale() {
  // The strap is slightly taller and deeper than the bale, by 0.025 at the top and 0.01 at the
  // sides, so it shows around the hay.
  return MeshBuilder()
      .Box({.at = {0.25f, 0.26f, 0}, .size = {0.04f, 0.53f, 0.58f}, .color = palette::kWood})
      .MirrorX()
      .Box({.at = kUp * 0.25f, .size = {1, 0.5f, 0.56f}, .color = kHay, .round = 0.06f});
}

MeshBuilder Mesa() {
  const Color scree = kCanyon.Shaded(1.08f);
  return MeshBuilder()
      .Cone({.at = kUp * 2.f, .radius = 13, .topRadius = 8, .height = 4, .color = scree, .segments = 7})
      .Cone(
          {.at = kUp * 8.f, .radius = 7.5f, .topRadius = 6.5f, .height = 8, .color = kCanyon, .segments = 7});
}

/// Wagon ruts, hoofprints, pebbles and dry grass.
MeshBuilder Dirt() {
  const Vec3 middle = kForward * kStreetMiddle;
  const Color trodden = kSand.Shaded(0.86f);
  const MeshBuilder pebble = props::Pebble(kCanyon.Shaded(1.05f));
  const MeshBuilder hoofprint =
      MeshBuilder().Disc({.at = kUp * 0.02f, .radius = 0.07f, .color = trodden, .segments = 6});
  // Ruts and grass are mirrored about x = 0, the line between the wheels, and not about the middle
  // of the street. The hoofprints come after MirrorX because they already lie between the ruts,
  // and the pebbles because their patch is off centre, from x = -4 to 7.
  return MeshBuilder()
      .Plane({.at = middle + Vec3(0.85f, 0.01f, 0), .size = {0.16f, 48}, .color = trodden})
      .Plane({.at = middle + Vec3(1.15f, 0.01f, 0), .size = {0.07f, 48}, .color = trodden})
      .Add(props::Scatter(props::Tuft(Rgb(0xa9b04e)),
                          {.at = middle + kRight * 3.2f, .size = {3, 44}, .count = 45}))
      .MirrorX()
      .Add(props::Scatter(hoofprint, {.at = middle, .size = {1.2f, 44}, .count = 90}))
      .Add(props::Scatter(pebble, {.at = middle + kRight * 1.5f, .size = {11, 44}, .count = 110}));
}

MeshBuilder Outskirts() {
  MeshBuilder outskirts;
  for (const Vec3 at : {Vec3(-16, 0, 80), Vec3(20, 0, 95), Vec3(-60, 0, 60), Vec3(-22, 0, -62),
                        Vec3(12, 0, -75), Vec3(-62, 0, -25), Vec3(55, 0, 50), Vec3(-70, 0, 15)}) {
    // Turning each mesa by its own x hides that they are all one model: -16 gives -112 degrees, 20
    // gives 140.
    outskirts.Add(Mesa(), {.at = at, .turn = {0, at.x * 7, 0}});
  }
  // Nine stores take 43.2 m, from z = -9.6 to 33.6, which leaves 2.4 m to the row at either end.
  return outskirts.Add(WaterTower(), {.at = {-3, 0, kStreetEnd + 7}})
      .Add(WaterTower(), {.at = {-12, 0, -1}, .scale = Vec3(0.8f)})
      .Add(Stores(3), {.at = {2, 0, kStreetEnd}, .turn = {0, 180, 0}})
      .Add(Stores(3), {.at = {2, 0, kStreetStart}})
      .Add(Stores(9), {.at = {kFarFronts, 0, kStreetMiddle}, .turn = {0, -90, 0}});
}

/// What stands near enough to need a shadow.
MeshBuilder StreetSide() {
  MeshBuilder side;
  side.Add(Stores(9), {.at = {kNearFronts, 0, kStreetMiddle}, .turn = {0, 90, 0}})
      .Add(CoveredWagon(), {.at = {3.2f, 0, 29}, .turn = {0, 55, 0}})
      .Add(CoveredWagon(), {.at = {3.4f, 0, -9}, .turn = {0, 100, 0}});
  for (const Vec3 at : {Vec3(-3.2f, 0, 3.5f), Vec3(3.2f, 0, 1.5f), Vec3(-2.6f, 0, 30)}) {
    // The turn again comes from the position: the cactus at z = 3.5 is turned 70 degrees, the one
    // at 1.5 only 30.
    side.Add(props::Saguaro(), {.at = at, .turn = {0, at.z * 20, 0}})
        .Add(props::Rock(kCanyon), {.at = at + Vec3(0.5f, 0, 0.7f), .scale = Vec3(0.7f)});
  }
  for (const Vec3 at : {Vec3(2.2f, 0, 6), Vec3(-3.3f, 0, 7.5f), Vec3(-3.3f, 0, 22)}) {
    side.Add(HayBale(), {.at = at, .turn = {0, at.z * 12, 0}})
        .Add(props::Barrel(), {.at = at + Vec3(0.1f, 0, 1), .scale = {0.7f, 1.1f, 0.7f}});
  }
  return side;
}

}  // namespace

void WesternTown(Scene& scene) {
  Ground(scene, kSand);
  MeshBuilder backdrop = Outskirts().Add(Dirt());
  // The strings of flags cross the street 5 m up, from the near fronts to the far ones, 3 m and 5
  // m inside its ends.
  for (const float z : {-9.f, 31.f})
    backdrop.Add(props::Bunting({kNearFronts, 5, z}, {kFarFronts, 5, z}, kFlags));
  Backdrop(scene, "Town", backdrop);
  Prop(scene, "Street side", StreetSide());
}

Atmosphere HighNoon() {
  // Fields that aren't named here keep the defaults of Atmosphere.
  return {.horizon = Rgb(0xffe9c4), .sunDirection = {-0.55f, -0.8f, -0.35f}};
}

}  // namespace kit::places
