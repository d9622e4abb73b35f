#include "content/kit/places/gardens/party_garden.h"

#include <array>
#include <cmath>

#include "content/kit/props/scenery/bunting.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kLawn = Rgb(0x86d066);
constexpr Color kHedge = Rgb(0x2f8f5b);
constexpr Color kBlossom = Rgb(0xc9a0f0);
constexpr std::array kPartyColors{Rgb(0xff5fa2), Rgb(0xffd23f), Rgb(0x22c7d6), Rgb(0xff8a2a), Rgb(0x9b5de5)};

/// A hedge along x, 36 m long, with bunting above it.
MeshBuilder Hedge() {
  MeshBuilder hedge;
  hedge.Box({.at = kUp * 1.3f, .size = {36, 3, 1.2f}, .color = kHedge, .round = 0.4f});
  constexpr int kBays = 7;
  constexpr Vec3 kBay{4.8f, 0, 0};
  for (int pole = 0; pole <= kBays; ++pole) {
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
    present.Rod({.from = kUp * 0.5f, .to = at, .radius = 0.008f, .segments = 3})
        .Ellipsoid({.at = at,
                    .size = {0.45f, 0.55f, 0.45f},
                    .color = kPartyColors[++color % kPartyColors.size()],
                    .segments = 10});
  }
  return present;
}

MeshBuilder CakeTable() {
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
  MeshBuilder blanket;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 6; ++column) {
      blanket.Plane({.at = Vec3(column - 2.5f, 0, row - 4.5f) * kCheck,
                     .size = Vec2(kCheck),
                     .color = kWeave[row % 2 + column % 2]});
    }
  }
  return blanket;
}

MeshBuilder Daisy(Color petals) {
  MeshBuilder daisy;
  for (float heading = 0; heading < 360; heading += 72) {
    daisy.Disc(
        {.at = Euler({0, heading, 0}) * kForward * 0.07f, .radius = 0.05f, .color = petals, .segments = 5});
  }
  return daisy.Disc({.at = kUp * 0.01f, .radius = 0.04f, .color = kPartyColors[1], .segments = 5});
}

/// Daisies in a sunflower's spiral, which scatters them evenly and without rows, to 12 m from the origin.
MeshBuilder Daisies() {
  constexpr float kGoldenAngle = 137.5f;
  const std::array daisies{Daisy(kWhite), Daisy(kWhite), Daisy(Rgb(0xffa8cf))};
  MeshBuilder meadow;
  for (int daisy = 0; daisy < 220; ++daisy) {
    const Vec3 turn{0, daisy * kGoldenAngle, 0};
    meadow.Add(daisies[daisy % daisies.size()],
               {.at = Euler(turn) * kForward * (0.8f * std::sqrt(daisy + 0.5f)), .turn = turn});
  }
  return meadow;
}

MeshBuilder RopeTree(Vec3 ropeEnd) {
  const Vec3 knot{ropeEnd.x, 3.7f, ropeEnd.z};
  const Vec3 foot{ropeEnd.x - 4.2f, 0, ropeEnd.z + 0.6f};
  return MeshBuilder()
      .Add(props::Tree(kBlossom), {.at = foot, .scale = Vec3(1.4f)})
      .Limb(
          {.from = foot + kUp * 2.4f, .to = knot, .radius = 0.16f, .endRadius = 0.07f, .color = props::kWood})
      .Ellipsoid({.at = knot + Vec3(-0.2f, 0.25f, 0), .size = {1.3f, 0.6f, 1}, .color = kBlossom})
      .Rod({.from = knot, .to = ropeEnd + kUp * 0.2f, .radius = 0.015f, .segments = 4});
}

}  // namespace

void PartyGarden(Scene& scene, Vec3 ropeEnd) {
  Ground(scene, kLawn);
  MeshBuilder garden;
  for (float z = -2; z < 30; z += 4)
    garden.Plane({.at = {0, 0.01f, z}, .size = {36, 2}, .color = kLawn.Shaded(1.06f)});
  const MeshBuilder hedge = Hedge();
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

}  // namespace kit::places
