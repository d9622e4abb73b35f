/*
 * Builds a container port around a crossing of two routes: the haul road along z and the
 * stuntman's lane along x. Docks merges the yard lines, road, sea, ship, cranes, stacks and
 * markings into one backdrop, and adds cones, barrier and lamps as a separate prop. Container is
 * the shared building block of the stacks, the cranes' loads and the ship's cargo; its origin is
 * at the middle of its underside, so it can be set down on any height. Flat layers are ordered by
 * height: puddles lowest, then yard lines, then arrows and hatching.
 */
#include "content/kit/places/town/docks.h"

#include <array>

#include "content/kit/props/scenery/scatter.h"
#include "content/kit/props/scenery/street.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr float kQuayEdge = 26;  ///< The x at which the sea begins.
constexpr Color kConcrete = Rgb(0xa39fb0);
constexpr Color kCraneYellow = Rgb(0xf2b632);
constexpr std::array kContainerPaints{Rgb(0x2f9fb3), Rgb(0xe8a83a), Rgb(0x7d62c4), Rgb(0x4fae68),
                                      Rgb(0x3f6fc4)};
constexpr Vec3 kContainerSize{6, 2.5f, 2.4f};

MeshBuilder Container(Color paint) {
  const Vec3 middle = kUp * (kContainerSize.y / 2);
  MeshBuilder container;
  // The ribs are 2.5 deep against the body's 2.4, so they stand 0.05 proud on both long sides.
  // Mirrored, they make eight at an even spacing of 0.8 m.
  for (const float x : {0.4f, 1.2f, 2.f, 2.8f}) {
    container.Box({.at = middle + kRight * x, .size = {0.2f, 2.2f, 2.5f}, .color = paint.Shaded(0.85f)});
  }
  return container.Box({.at = middle + kRight * 3.f, .size = {0.08f, 2.2f, 0.12f}, .color = kConcrete})
      .MirrorX()
      .Box({.at = middle, .size = kContainerSize, .color = paint});
}

MeshBuilder ContainerStacks() {
  struct Stack {
    Vec3 at;
    int height;
  };
  MeshBuilder stacks;
  // The count runs on from one stack to the next, so the paints don't restart: the first stack
  // takes 0 and 1, the second 2, 3 and 4, the third 0 and 1 again.
  std::size_t count = 0;
  // The three stacks at x = -42 stand across the lane and close off its end. The others keep at
  // least 6.5 m from its middle.
  for (const auto& [at, height] :
       {Stack{{9, 0, 7}, 2}, Stack{{9, 0, 9.8f}, 3}, Stack{{16, 0, -6.5f}, 2}, Stack{{9, 0, -9.5f}, 1},
        Stack{{17, 0, 8}, 1}, Stack{{-10, 0, -8.5f}, 2}, Stack{{-11, 0, 9}, 1}, Stack{{-19, 0, 7}, 3},
        Stack{{-19, 0, -7}, 2}, Stack{{-42, 0, 2}, 2}, Stack{{-42, 0, -0.8f}, 3},
        Stack{{-42, 0, -3.6f}, 1}}) {
    for (int tier = 0; tier < height; ++tier) {
      stacks.Add(Container(kContainerPaints[count++ % kContainerPaints.size()]),
                 {.at = at + kUp * (tier * kContainerSize.y)});
    }
  }
  return stacks;
}

/// A gantry whose jib reaches out along +z.
MeshBuilder Crane() {
  MeshBuilder crane;
  for (const float z : {-2, 2})
    crane.Box({.at = {2.5f, 5, z}, .size = {0.5f, 10, 0.5f}, .color = kCraneYellow});
  // The load hangs together by its numbers: the cable ends at y = 7, and a container 2.5 m high
  // with its underside at 4.5 reaches just that.
  return crane
      .Rod({.from = {2.5f, 10, 0}, .to = {0, 14, 0}, .radius = 0.18f, .color = kCraneYellow, .segments = 4})
      .MirrorX()
      .Box({.at = {0, 10, 0}, .size = {5.6f, 0.7f, 4.6f}, .color = kCraneYellow})
      .Box({.at = {0, 10.7f, 3}, .size = {1, 0.7f, 16}, .color = kCraneYellow})
      .Rod({.from = {0, 14, 0}, .to = {0, 11, 10}, .radius = 0.08f, .color = kConcrete, .segments = 4})
      .Rod({.from = {0, 10.5f, 9}, .to = {0, 7, 9}, .radius = 0.06f, .color = kConcrete, .segments = 4})
      .Add(Container(kContainerPaints[0]), {.at = {0, 4.5f, 9}});
}

/// A freighter that lies along x.
MeshBuilder Ship() {
  MeshBuilder ship;
  ship.Extrude({.outline = {{-13, 0}, {12, 0}, {16, 3.5f}, {-14, 3.5f}}, .depth = 6, .color = Rgb(0x33407a)})
      .Box({.at = {-10, 6, 0}, .size = {4, 5, 5}, .color = kWhite})
      .Cylinder({.at = {-10, 9.5f, 0}, .radius = 0.9f, .height = 2, .color = kCraneYellow});
  // Containers are 6 m long at a pitch of 6.2, which leaves 0.2 m between bays at x = -4, 2.2 and
  // 8.4. They stand on the deck at 3.5.
  for (int bay = 0; bay < 3; ++bay)
    ship.Add(Container(kContainerPaints[bay]), {.at = {bay * 6.2f - 4, 3.5f, 1.5f}});
  return ship;
}

/// Arrows, puddles and a drain along the stuntman's lane, and hatching where it meets the road.
MeshBuilder Markings() {
  MeshBuilder markings;
  for (float x = -22.5f; x < kQuayEdge - 2; x += 3) {
    // Leaves out the arrows at -4.5, -1.5, 1.5 and 4.5, to keep the haul road and its hatching
    // clear.
    if (std::abs(x) < 5) continue;
    // The two strokes are turned opposite ways and meet at their +x ends, so the arrow points to
    // the sea.
    for (const float side : {-1.f, 1.f})
      markings.Plane({.at = {x, 0.02f, side * 0.25f},
                      .size = {0.9f, 0.2f},
                      .turn = {0, side * 45, 0},
                      .color = kConcrete.Shaded(1.25f)});
  }
  // Odd bars are yellow. For negative ones the remainder is -1, which still counts as true, so the
  // pattern continues unbroken through zero.
  for (int bar = -8; bar <= 8; ++bar) {
    for (const float x : {-2.95f, 2.95f})
      markings.Plane({.at = {x, 0.02f, bar * 0.5f},
                      .size = {0.7f, 0.5f},
                      .color = bar % 2 ? kCraneYellow : Rgb(0x45435a)});
  }
  const MeshBuilder puddle =
      MeshBuilder()
          .Disc({.at = kUp * 0.005f, .radius = 0.45f, .color = Rgb(0x8f9bd0), .segments = 10})
          .Disc({.at = {0.5f, 0.005f, 0.15f}, .radius = 0.3f, .color = Rgb(0x8f9bd0), .segments = 10});
  for (const float x : {-13, 14})
    markings.Add(props::Scatter(puddle, {.at = kRight * x, .size = {17, 9}, .count = 9}));
  return markings.Add(props::Manhole(), {.at = {-6, 0, -1}});
}

}  // namespace

void Docks(Scene& scene) {
  Ground(scene, kConcrete);
  MeshBuilder yard;
  // The lines stop short of the haul road: the left pair runs from -36.5 to -3.5, the right pair
  // from 4 to the quay edge at 26.
  for (const float x : {-20, 15}) {
    for (const float z : {-1.6f, 1.6f})
      yard.Plane({.at = {x, 0.01f, z}, .size = {x < 0 ? 33 : 22, 0.14f}, .color = kCraneYellow});
  }
  // The sea is 200 m wide and centred 100 m beyond the quay, so its near side falls exactly on the
  // edge, where the yellow kerb covers the seam. The crane at x = 23 is turned 150 degrees, which
  // swings its load to about x = 27.5, out over the water.
  yard.Add(props::Road({.width = 5, .pavementWidth = 0, .surface = Rgb(0x67657e)}))
      .Plane({.at = {kQuayEdge + 100, 0.05f, 0}, .size = {200, 300}, .color = Rgb(0x4f86c6)})
      .Box({.at = {kQuayEdge, 0.1f, 0}, .size = {0.5f, 0.3f, 120}, .color = kCraneYellow})
      .Add(Ship(), {.at = {48, 0, -14}, .scale = Vec3(0.7f), .turn = {0, -105, 0}})
      .Add(Crane(), {.at = {23, 0, 13}, .turn = {0, 150, 0}})
      .Add(Crane(), {.at = {-34, 0, -11}, .turn = {0, 20, 0}})
      .Add(ContainerStacks())
      .Add(Markings());
  Backdrop(scene, "Docks", yard);

  MeshBuilder furniture;
  for (const Vec3 at : {Vec3(-7, 0, 2.4f), Vec3(-11, 0, 2.4f), Vec3(4.5f, 0, 2.2f), Vec3(8, 0, 2.2f)}) {
    furniture.Add(props::TrafficCone(), {.at = at}).Add(props::TrafficCone(), {.at = at * Vec3(1, 1, -1)});
  }
  furniture.Add(props::Barrier(), {.at = {-3.6f, 0, -7.5f}, .turn = {0, 90, 0}})
      .Add(props::StreetLamp(), {.at = {3.3f, 0, -5}, .turn = {0, -90, 0}})
      .Add(props::StreetLamp(), {.at = {3.3f, 0, 5}, .turn = {0, -90, 0}});
  Prop(scene, "Furniture", furniture);
}

Atmosphere HarbourSundown() {
  return {.skyTop = Rgb(0x5a55b8),
          .horizon = Rgb(0xffbf94),
          .sunDirection = {0.6f, -0.6f, 0.12f},
          .sunColor = {0.46f, 0.35f, 0.2f},
          .ambientSky = {0.74f, 0.73f, 0.84f},
          .ambientGround = {0.8f, 0.7f, 0.66f},
          .hazeStart = 60,
          .hazeEnd = 220,
          .shadowDistance = 34};
}

}  // namespace kit::places
