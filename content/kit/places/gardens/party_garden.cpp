/*
 * Builds a lawn with hedges on three sides, laid out for a rope that hangs from a tree. The tree,
 * the daisies and the blanket follow `ropeEnd`, while the hedges, the cake and the presents have
 * fixed places. What is flat or forms the border goes into the backdrop, and the tree with the
 * party things into a prop.
 */
#include "content/kit/places/gardens/party_garden.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/props/scenery/tiles.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kLawn = Rgb(0x86d066);
constexpr Color kHedge = Rgb(0x2f8f5b);
constexpr Color kBlossom = Rgb(0xc9a0f0);
constexpr std::array kPartyColors{Rgb(0xff5fa2), palette::kGold, Rgb(0x22c7d6), palette::kOrange,
                                  Rgb(0x9b5de5)};

/// A hedge along x, 36 m long, with bunting above it.
MeshBuilder Hedge() {
  MeshBuilder hedge;
  // The hedge starts 0.2 m below the ground, which hides part of its rounded lower edge.
  hedge.Box({.at = kUp * 1.3f, .size = {36, 3, 1.2f}, .color = kHedge, .round = 0.4f});
  constexpr int kBays = 7;
  constexpr Vec3 kBay{4.8f, 0, 0};
  for (int pole = 0; pole <= kBays; ++pole) {
    // Seven bays need eight poles, from x = -16.8 to 16.8. Dividing by 2.f matters: an integer 3
    // instead of 3.5 would push the row half a bay off centre.
    const Vec3 top = kUp * 4.4f + kBay * (pole - kBays / 2.f);
    hedge.Rod({.from = {top.x, 0, 0}, .to = top, .segments = 5});
    if (pole < kBays) hedge.Add(props::Bunting(top, top + kBay, kPartyColors));
  }
  return hedge;
}

/// A present with a bunch of balloons tied to it.
MeshBuilder Present(std::size_t color) {
  MeshBuilder present;
  present.Box({.at = kUp * 0.25f, .size = Vec3(0.5f), .color = kPartyColors[color % kPartyColors.size()]})
      .Box({.at = kUp * 0.25f, .size = {0.1f, 0.52f, 0.52f}})
      .Box({.at = kUp * 0.25f, .size = {0.52f, 0.52f, 0.1f}});
  for (const Vec3 at : {Vec3(-0.3f, 1.7f, 0.1f), Vec3(0.05f, 2.1f, -0.2f), Vec3(0.3f, 1.75f, 0.25f)}) {
    // The colour advances before each use: a present of colour 0 gets balloons 1, 2 and 3. With
    // five colours, none matches its box.
    present.Add(props::Balloon(kUp * 0.5f, at, kPartyColors[++color % kPartyColors.size()]));
  }
  return present;
}

MeshBuilder CakeTable() {
  // Each part starts at or just inside the top of the one below: the cloth ends at 0.8 m, the
  // lower tier at 1.1 m and the upper one at 1.345 m.
  return MeshBuilder()
      .Cone({.at = kUp * 0.4f, .radius = 0.95f, .topRadius = 0.85f, .height = 0.8f})
      .Cylinder({.at = kUp * 0.95f, .radius = 0.45f, .height = 0.3f, .color = Rgb(0xffa8cf), .round = 0.05f})
      .Cylinder({.at = kUp * 1.22f, .radius = 0.28f, .height = 0.25f, .color = Rgb(0xfff0c8), .round = 0.05f})
      .Rod({.from = kUp * 1.3f, .to = kUp * 1.55f, .radius = 0.03f, .color = kPartyColors[2]})
      .Ellipsoid({.at = kUp * 1.62f, .size = {0.08f, 0.15f, 0.08f}, .color = kPartyColors[1]});
}

/// A gingham cloth, 3 m by 5 m.
MeshBuilder PicnicBlanket() {
  constexpr float kCheck = 0.5f;
  constexpr std::array kWeave{Rgb(0xfffaf0), Rgb(0xbfe4f7), Rgb(0x7cc4ee)};
  // The sum counts how many of the two threads are dark: tile (2, 4) gives 0, (3, 4) gives 1 and
  // (3, 5) gives 2, the darkest check.
  return props::Tiles({6, 10}, Vec2(kCheck),
                      [&](int column, int row) { return kWeave[row % 2 + column % 2]; });
}

/// To 12 m from the origin.
MeshBuilder Daisies() {
  const std::array daisies{props::Daisy(), props::Daisy(), props::Daisy(Rgb(0xffa8cf))};
  MeshBuilder meadow;
  for (int index = 0; index < 220; ++index) {
    // Two of the three entries are alike, so every third daisy is pink.
    meadow.Add(daisies[index % daisies.size()],
               {.at = props::SunflowerSpot(index, 0.8f), .turn = {0, 50 * index, 0}});
  }
  return meadow;
}

MeshBuilder RopeTree(Vec3 ropeEnd) {
  // The knot is straight above the rope's end, so the rope hangs plumb. It stops 0.2 m above
  // `ropeEnd`, which therefore has to lie well below 3.5 m.
  const Vec3 knot{ropeEnd.x, 3.7f, ropeEnd.z};
  const Vec3 foot{ropeEnd.x - 4.2f, 0, ropeEnd.z + 0.6f};
  return MeshBuilder()
      .Add(props::Tree(kBlossom), {.at = foot, .scale = Vec3(1.4f)})
      .Limb({.from = foot + kUp * 2.4f,
             .to = knot,
             .radius = 0.16f,
             .endRadius = 0.07f,
             .color = palette::kWood})
      .Ellipsoid({.at = knot + Vec3(-0.2f, 0.25f, 0), .size = {1.3f, 0.6f, 1}, .color = kBlossom})
      .Rod({.from = knot, .to = ropeEnd + kUp * 0.2f, .radius = 0.015f, .segments = 4});
}

}  // namespace

void PartyGarden(Scene& scene, Vec3 ropeEnd) {
  Ground(scene, kLawn);
  MeshBuilder garden;
  // Eight lighter stripes, each 2 m deep and 4 m apart, look like mown grass. Stripes, daisies and
  // blanket lie at 0.01, 0.02 and 0.04 m, so that they do not flicker.
  for (float z = -2; z < 30; z += 4)
    garden.Plane({.at = {0, 0.01f, z}, .size = {36, 2}, .color = kLawn.Shaded(1.06f)});
  const MeshBuilder hedge = Hedge();
  // Stretched to 41.4 m, this hedge reaches from z = -10.7 to 30.7 and closes the corners with the
  // other two. The side towards +x stays open.
  garden.Add(hedge, {.at = {-8, 0, 10}, .scale = {1.15f, 1, 1}, .turn = {0, 90, 0}})
      .Add(hedge, {.at = {8, 0, 30}, .turn = {0, 180, 0}})
      .Add(hedge, {.at = {8, 0, -10}});
  const Vec3 underTheRope{ropeEnd.x, 0, ropeEnd.z};
  garden.Add(Daisies(), {.at = underTheRope + Vec3(0, 0.02f, -2)})
      .Add(PicnicBlanket(), {.at = underTheRope + Vec3(0.2f, 0.04f, -0.8f), .turn = {0, 14, 0}});
  Backdrop(scene, "Garden", garden);

  MeshBuilder party = RopeTree(ropeEnd);
  party.Add(CakeTable(), {.at = {-3.2f, 0, 6}});
  std::size_t color = 0;
  for (const Vec3 at : {Vec3(-2.4f, 0, 3.5f), Vec3(-1.7f, 0, 7.5f), Vec3(-5.5f, 0, 19), Vec3(-6, 0, 4)})
    party.Add(Present(color++), {.at = at, .turn = {0, at.z * 40, 0}});
  Prop(scene, "Party", party);
}

Atmosphere PartyAfternoon() {
  return {.skyTop = Rgb(0x6f8ff0), .horizon = Rgb(0xffd9c0), .sunDirection = {-0.6f, -0.7f, -0.3f}};
}

}  // namespace kit::places
