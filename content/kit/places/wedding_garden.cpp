/*
 * Builds a garden wedding around a single z, `archZ`: the arch stands there, the aisle runs back
 * from it to a chapel, and a round floor and a hedge lie on its +z side. Small builders each model
 * one thing about its own origin. `WeddingGarden` merges the scenery into one backdrop, and the
 * chairs, balloons and arch into one prop. The atmosphere is separate, and the caller has to apply
 * it.
 */
#include "content/kit/places/wedding_garden.h"

#include <array>

#include "content/kit/props/nature.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kLawn = Rgb(0x5fb56a);
constexpr Color kHedge = Rgb(0x2f8a58);
constexpr Color kLilac = Rgb(0xb79be8);
constexpr Color kBlossom = Rgb(0xffb3d1);
constexpr std::array kRoses{Rgb(0xff7aa8), kWhite, Rgb(0xffd7e4)};

// The posts are mirrored before the bunches go in, because the arc already spans both sides and
// would otherwise be doubled.
MeshBuilder RoseArch() {
  constexpr float kHalfSpan = 1.75f;
  constexpr float kPosts = 2.1f;
  constexpr int kBunches = 17;
  MeshBuilder arch;
  arch.Rod({.from = {kHalfSpan, 0, 0}, .to = {kHalfSpan, kPosts, 0}, .radius = 0.09f})
      .Cylinder({.at = {kHalfSpan, 0.15f, 0}, .radius = 0.2f, .height = 0.3f})
      .MirrorX();
  for (int bunch = 0; bunch < kBunches; ++bunch) {
    // Bunches sit 180 / 16 = 11.25 degrees apart on a half circle that starts at the top of the +x
    // post. Bunch 8 is the crown, at 2.1 + 1.75 = 3.85 m, and bunch 16 meets the other post.
    const Vec3 at = kUp * kPosts + AngleAxis(180.f * bunch / (kBunches - 1), kForward) * kRight * kHalfSpan;
    arch.Sphere({.at = at, .radius = 0.23f, .color = kHedge, .segments = 6});
    for (const float side : {-1, 1}) {
      const Vec3 rose = at + Vec3(0, bunch % 2 ? 0.07f : -0.07f, 0.17f * side);
      arch.Sphere({.at = rose, .radius = 0.13f, .color = kRoses[bunch % kRoses.size()], .segments = 6});
    }
  }
  return arch;
}

MeshBuilder Chair() {
  return MeshBuilder()
      .Box({.at = {0, 0.21f, 0}, .size = {0.48f, 0.42f, 0.48f}})
      .Box({.at = {0, 0.66f, -0.21f}, .size = {0.48f, 0.5f, 0.06f}})
      .Box({.at = {0, 0.66f, -0.21f}, .size = {0.5f, 0.13f, 0.08f}, .color = kLilac});
}

MeshBuilder Balloons() {
  MeshBuilder bunch;
  // The index also picks the colour, so there can be no more balloons than entries in `kRoses`.
  // They hang 120 degrees apart at 1.9, 2.1 and 2.3 m, so that they don't merge.
  for (int balloon = 0; balloon < 3; ++balloon) {
    const Vec3 at = AngleAxis(120.f * balloon, kUp) * Vec3(0.24f, 1.9f + 0.2f * balloon, 0);
    bunch.Rod({.to = at, .radius = 0.008f, .segments = 3})
        .Ellipsoid({.at = at, .size = {0.42f, 0.5f, 0.42f}, .color = kRoses[balloon], .segments = 10});
  }
  return bunch;
}

// The front wall is at z = 0, and the window disc sits 0.02 before it to stay visible. The gable
// rises 2.2 over 3, about 36 degrees, which is the tilt of the roof slab. That slab is mirrored in
// a builder of its own, so nothing else is doubled.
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
      .Capsule({.at = {0, 0.8f, -0.5f}, .radius = 0.85f, .height = 3.6f, .color = props::kWood})
      .Disc({.at = {0, 3.7f, 0.02f}, .turn = {90, 0, 0}, .color = kLilac})
      .Add(
          MeshBuilder()
              .Box({.at = {1.65f, 4.3f, -3}, .size = {4.2f, 0.2f, 6.6f}, .turn = {0, 0, -36}, .color = slate})
              .MirrorX());
}

}  // namespace

// The aisle and the round floor lie 0.01 and 0.02 above the lawn, so that the flat surfaces never
// share a height and flicker.
void WeddingGarden(Scene& scene, float archZ) {
  Ground(scene, kLawn);
  MeshBuilder park = props::Hills(Rgb(0x6f9f8a));
  park.Plane({.at = {0, 0.01f, archZ - 12}, .size = {2.2f, 24}, .color = kLilac})
      .Disc({.at = {0, 0.02f, archZ + 2.5f}, .radius = 3.6f, .color = Rgb(0xd9cdea), .segments = 32})
      .Add(Chapel(), {.at = {0, 0, archZ - 23}});
  // Only the pair at 19 passes the test for 15 and stands 3 m from the middle, beyond the hedge at
  // 16. The others keep 7 m away, clear of the seats.
  for (const float z : {-17, -9, 13, 19}) {
    for (const float side : {-1, 1}) {
      park.Add(props::Tree(kBlossom),
               {.at = {side * (z > 15 ? 3 : 7), 0, archZ + z}, .turn = {0, z * 40, 0}});
    }
  }
  park.Box({.at = {0, 0.7f, archZ + 16}, .size = {26, 1.4f, 1}, .color = kHedge, .round = 0.3f});
  Backdrop(scene, "Park", park);

  // Modelled around the arch, since the prop itself is placed at `archZ`. The 12 chairs and two
  // bunches of balloons on the +x side are mirrored first; the arch follows, as it is symmetric
  // already.
  MeshBuilder seating;
  const MeshBuilder chair = Chair();
  for (const float z : {-2.f, -3.4f, -4.8f, -6.2f}) {
    for (const float x : {1.7f, 2.4f, 3.1f}) seating.Add(chair, {.at = {x, 0, z}});
  }
  seating.Add(Balloons(), {.at = {1.5f, 0, -7}}).Add(Balloons(), {.at = {3, 0, 1}}).MirrorX().Add(RoseArch());
  Prop(scene, "Arch and chairs", seating, {0, 0, archZ});
}

Atmosphere WeddingSunset() {
  return {.skyTop = Rgb(0x7d6fd8),
          .horizon = Rgb(0xffc9ae),
          .sunDirection = {0.45f, -0.6f, -0.6f},
          .sunColor = {0.46f, 0.34f, 0.22f},
          .ambientSky = {0.76f, 0.73f, 0.82f},
          .ambientGround = {0.8f, 0.7f, 0.68f},
          .hazeStart = 14,
          .hazeEnd = 110};
}

}  // namespace kit::places
