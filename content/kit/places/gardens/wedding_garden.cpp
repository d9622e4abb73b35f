/*
 * Builds a wedding scene from small mesh functions, each modelled around its own origin. `Park`
 * and `Decorations` gather these pieces in coordinates with the altar at z = 0, and
 * `WeddingGarden` shifts both by the same `altarZ`, so that the seats stay in line with the aisle.
 * The hills and the ground do not move with the altar. Colours are picked by counting through
 * short lists, so the result is the same on each run.
 */
#include "content/kit/places/gardens/wedding_garden.h"

#include <array>

#include "content/kit/figure/look.h"
#include "content/kit/palette.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kLawn = Rgb(0x5fb56a);
constexpr Color kHedge = Rgb(0x2f8a58);
constexpr Color kYew = Rgb(0x27735a);
constexpr Color kLilac = Rgb(0xb79be8);
constexpr Color kBlossom = Rgb(0xffb3d1);
constexpr std::array kRoses{Rgb(0xff7aa8), kWhite, Rgb(0xffd7e4)};

MeshBuilder RoseArch() {
  constexpr float kHalfSpan = 2.3f;
  constexpr float kPosts = 2.1f;
  constexpr int kBunches = 21;
  MeshBuilder arch;
  // One post and its foot are built at +x and then mirrored. The flowers come after `MirrorX`,
  // because their half circle already spans both sides.
  arch.Rod({.from = {kHalfSpan, 0, 0}, .to = {kHalfSpan, kPosts, 0}, .radius = 0.09f})
      .Cylinder({.at = {kHalfSpan, 0.15f, 0}, .radius = 0.2f, .height = 0.3f})
      .MirrorX();
  for (int bunch = 0; bunch < kBunches; ++bunch) {
    // Bunches sit 9 degrees apart, since 20 gaps share 180 degrees. Number 0 is on top of the
    // right post, number 10 at the crown, 2.1 + 2.3 = 4.4 high, and number 20 on the left post.
    // Dividing by `kBunches` instead would leave the left post bare.
    const Vec3 at = kUp * kPosts + AngleAxis(180.f * bunch / (kBunches - 1), kForward) * kRight * kHalfSpan;
    arch.Sphere({.at = at, .radius = 0.23f, .color = kHedge, .segments = 6});
    for (const float side : {-1, 1}) {
      const Vec3 rose = at + Vec3(0, bunch % 2 ? 0.07f : -0.07f, 0.17f * side);
      arch.Sphere({.at = rose, .radius = 0.13f, .color = kRoses[bunch % kRoses.size()], .segments = 6});
    }
  }
  return arch;
}

// The back is at -z, so whoever sits here looks along +z. The seat's top is at 0.21 + 0.21 = 0.42,
// the height at which `Guest` starts; change the two together.
MeshBuilder Chair() {
  return MeshBuilder()
      .Box({.at = {0, 0.21f, 0}, .size = {0.48f, 0.42f, 0.48f}})
      .Box({.at = {0, 0.66f, -0.21f}, .size = {0.48f, 0.5f, 0.06f}})
      .Box({.at = {0, 0.66f, -0.21f}, .size = {0.5f, 0.13f, 0.08f}, .color = kLilac});
}

/// Someone to sit on a `Chair`, in a hat to match the outfit. Neighbouring numbers look different.
MeshBuilder Guest(std::size_t number) {
  constexpr std::array kOutfits{Rgb(0xffd76a), Rgb(0x7fc4f2), Rgb(0xff9fc2), Rgb(0x8fdcc0), Rgb(0x6a5fb0)};
  const Color outfit = kOutfits[number % kOutfits.size()];
  return MeshBuilder()
      .Dome({.at = {0, 0.42f, 0.04f}, .size = {0.52f, 0.62f, 0.42f}, .color = outfit, .segments = 8})
      .Sphere({.at = kUp * 1.17f, .radius = 0.18f, .color = kSkins[number % kSkins.size()], .segments = 8})
      .Cylinder({.at = kUp * 1.27f, .radius = 0.27f, .height = 0.02f, .color = outfit, .segments = 10})
      .Dome({.at = kUp * 1.27f, .size = {0.32f, 0.16f, 0.32f}, .color = outfit, .segments = 8});
}

MeshBuilder Balloons() {
  MeshBuilder bunch;
  for (int balloon = 0; balloon < 3; ++balloon) {
    const Vec3 at = AngleAxis(120.f * balloon, kUp) * Vec3(0.24f, 1.9f + 0.2f * balloon, 0);
    // The index is used without a remainder, so there can be no more balloons than `kRoses` has
    // colours, which is three.
    bunch.Add(props::Balloon(kZero, at, kRoses[balloon]));
  }
  return bunch;
}

/// Strewn evenly over a circle of 4 m.
MeshBuilder Petals() {
  constexpr int kPetals = 110;
  MeshBuilder petals;
  for (int petal = 0; petal < kPetals; ++petal) {
    const Vec3 at = props::SunflowerSpot(petal, 0.38f);
    petals.Disc({.at = at, .radius = 0.055f, .color = kRoses[petal % kRoses.size()], .segments = 5});
  }
  return petals;
}

// The front is at z = 0 and faces +z, with the body behind it. `Park` therefore turns the chapel
// by 180 degrees to make it face the altar.
MeshBuilder Chapel() {
  const Color wall = Rgb(0xfff1dc);
  const Color slate = Rgb(0x6a5fb0);
  return MeshBuilder()
      .Extrude({.at = {0, 0, -3},
                .outline = {{-3, 0}, {3, 0}, {3, 3.2f}, {0, 5.4f}, {-3, 3.2f}},
                .depth = 6,
                .color = wall})
      .Box({.at = {0, 5.8f, -0.9f}, .size = {1.4f, 2, 1.4f}, .color = wall})
      .Cone({.at = {0, 8, -0.9f}, .radius = 1.2f, .height = 2.4f, .color = slate, .segments = 8})
      .Capsule({.at = {0, 0.8f, -0.5f}, .radius = 0.85f, .height = 3.6f, .color = palette::kWood})
      .Disc({.at = {0, 3.7f, 0.02f}, .turn = {90, 0, 0}, .color = kLilac})
      .Add(
          MeshBuilder()
              .Box({.at = {1.65f, 4.3f, -3}, .size = {4.2f, 0.2f, 6.6f}, .turn = {0, 0, -36}, .color = slate})
              .MirrorX());
}

/// What lies around the wedding, measured from the altar.
MeshBuilder Park() {
  MeshBuilder park;
  // Flat layers are stacked 0.01 apart: aisle, round floor, petals. At equal heights they would
  // flicker where they overlap, as the aisle and the floor do between z = -3.4 and -2.
  park.Plane({.at = {0, 0.01f, -14}, .size = {2.2f, 24}, .color = kLilac})
      .Disc({.at = {0, 0.02f, 1}, .radius = 4.4f, .color = kLilac.Shaded(0.88f), .segments = 32})
      .Add(Petals(), {.at = {0, 0.03f, 1}})
      .Box({.at = {0, 1.8f, 7}, .size = {16, 4.6f, 1.2f}, .color = kYew, .round = 0.5f})
      .Box({.at = {0, 0.7f, 7.2f}, .size = {44, 1.8f, 1}, .color = kHedge, .round = 0.3f})
      .Add(RoseArch(), {.at = kForward * 5.6f})
      .Add(Chapel(), {.at = {0, 0, 14}, .turn = {0, 180, 0}});
  for (const Vec3 at : {Vec3(7, 0, -6), Vec3(8.5f, 0, 4), Vec3(13, 0, 10), Vec3(5.5f, 0, 10)}) {
    for (const float side : {-1, 1}) {
      park.Add(props::Tree(kBlossom),
               {.at = at * Vec3(side, 1, 1), .scale = Vec3(1.3f), .turn = {0, at.z * 40, 0}});
    }
  }
  return park;
}

/// The balloons and the seated guests, measured from the altar.
MeshBuilder Decorations() {
  // Mirrored before the seats are added, since the seats are listed for both sides of the aisle.
  MeshBuilder decorations = MeshBuilder().Add(Balloons(), {.at = {3.4f, 0, 4.4f}}).MirrorX();
  const MeshBuilder chair = Chair();
  std::size_t guests = 0;
  for (const float z : {-5.4f, -6.8f, -8.2f}) {
    for (const float x : {-3.1f, -2.4f, -1.7f, 1.7f, 2.4f, 3.1f}) {
      // Six guests to a row and five outfits put a different colour behind each guest: numbers 0,
      // 6 and 12 wear outfits 0, 1 and 2.
      decorations.Add(chair, {.at = {x, 0, z}}).Add(Guest(guests++), {.at = {x, 0, z}});
    }
  }
  return decorations;
}

}  // namespace

void WeddingGarden(Scene& scene, float altarZ) {
  Ground(scene, kLawn);
  Backdrop(scene, "Park", props::Hills(Rgb(0x6f9f8a)).Add(Park(), {.at = kForward * altarZ}));
  Prop(scene, "Decorations", Decorations(), kForward * altarZ);
}

// The ambient light is stronger than the sun's, 0.76 against 0.46 in red, so that shaded sides
// stay bright.
Atmosphere WeddingSunset() {
  return {.skyTop = Rgb(0x7d6fd8),
          .horizon = Rgb(0xffc9ae),
          .sunDirection = {0.45f, -0.65f, 0.55f},
          .sunColor = {0.46f, 0.34f, 0.22f},
          .ambientSky = {0.76f, 0.73f, 0.82f},
          .ambientGround = {0.8f, 0.7f, 0.68f},
          .hazeStart = 22,
          .hazeEnd = 110};
}

}  // namespace kit::places
