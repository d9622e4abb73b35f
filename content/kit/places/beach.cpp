/*
 * Builds a strip of sand along z, with the sea on its -x side. The helpers return meshes modelled
 * around their own origins; Beach places these and merges them into two scene objects, a backdrop
 * with the sea, boards, boats and hills, and a prop with what stands on the sand. TropicalNoon
 * only returns values, which Beach does not use, so the caller has to apply them.
 */
#include "content/kit/places/beach.h"

#include "content/kit/props/nature.h"
#include "content/kit/set/prop.h"

namespace kit {
namespace {

constexpr Color kSand = Rgb(0xf2d596);
constexpr Color kPink = Rgb(0xff6fa5);
constexpr Color kYellow = Rgb(0xffc933);
constexpr Color kTeal = Rgb(0x19b8b0);
constexpr float kShoreX = -6.5f;

MeshBuilder Palm() {
  const Vec3 bend{0.15f, 2.2f, 0};
  const Vec3 top{0.7f, 4.4f, 0};
  return MeshBuilder()
      .Limb({.from = kZero,
             .to = bend,
             .radius = 0.22f,
             .endRadius = 0.17f,
             .color = props::kPalmBark,
             .segments = 6})
      .Rod({.from = bend,
            .to = top,
            .radius = 0.17f,
            .endRadius = 0.12f,
            .color = props::kPalmBark,
            .segments = 6})
      .Add(props::PalmCrown(), {.at = top});
}

/// A parasol with a towel under it.
MeshBuilder SunSpot(Color color) {
  // Cones are placed by their centres: the lower one spans 1.9 to 2.2 m and the upper one 2.2 to
  // 2.4 m, and both have a radius of 0.6 where they meet.
  return MeshBuilder()
      .Rod({.to = {0, 2.2f, 0}, .radius = 0.03f, .segments = 5})
      .Cone({.at = {0, 2.05f, 0},
             .radius = 1.2f,
             .topRadius = 0.6f,
             .height = 0.3f,
             .color = color,
             .segments = 8})
      .Cone({.at = {0, 2.3f, 0}, .radius = 0.6f, .height = 0.2f, .segments = 8})
      .Box({.at = {0, 0.02f, 0.8f}, .size = {1.8f, 0.03f, 0.8f}, .color = color});
}

MeshBuilder Sandcastle() {
  const Color damp = Rgb(0xe9c27c);
  MeshBuilder castle;
  for (const float z : {-0.35f, 0.35f}) {
    castle.Cone(
        {.at = {0.35f, 0.22f, z}, .radius = 0.18f, .topRadius = 0.12f, .height = 0.44f, .color = damp});
  }
  // MirrorX copies what has been added so far to the other side of x = 0, which turns two towers
  // into four. The middle parts come after it, or they would be doubled in place.
  return castle.MirrorX()
      .Box({.at = {0, 0.14f, 0}, .size = {0.7f, 0.28f, 0.7f}, .color = damp})
      .Cone({.at = {0, 0.5f, 0}, .radius = 0.24f, .height = 0.6f, .color = damp});
}

MeshBuilder SailingBoat() {
  return MeshBuilder()
      .Dome({.at = {0, 0.6f, 0}, .size = {1.4f, 1, 4.4f}, .turn = {180, 0, 0}, .color = kPink, .segments = 8})
      .Wedge({.at = {0, 2.8f, -0.9f}, .size = {0.06f, 4, 2}})
      .Wedge({.at = {0, 2.4f, 1}, .size = {0.06f, 3.2f, 1.4f}, .turn = {0, 180, 0}, .color = kYellow});
}

MeshBuilder SurfShack() {
  MeshBuilder shack;
  shack.Box({.at = {0, 1.3f, 0}, .size = {4, 2.6f, 3}, .color = kTeal})
      .Box({.at = {0, 1.6f, 1.5f}, .size = {2.2f, 1, 0.1f}, .color = Rgb(0x24506a)})
      .Cone({.at = {0, 3.3f, 0}, .radius = 3.4f, .height = 1.6f, .color = Rgb(0xe0b257), .segments = 8});
  for (const float x : {-1.6f, 1.6f}) {
    shack.Add(props::Surfboard(x < 0 ? kPink : kYellow), {.at = {x, 1, 1.7f}, .turn = {80, 0, 0}});
  }
  return shack;
}

MeshBuilder SeaAndBoardwalk() {
  MeshBuilder model;
  // Expects `from` to be the greater x, as the width is from - to. The first strip runs from -6.5
  // to -7.1, so its centre is -6.8 and its width 0.6.
  const auto water = [&model](float from, float to, Color color) {
    model.Plane({.at = {(from + to) / 2, 0.02f, 0}, .size = {from - to, 400}, .color = color});
  };
  water(kShoreX, kShoreX - 0.6f, kWhite);
  water(kShoreX - 0.6f, kShoreX - 6, Rgb(0x5fe0dc));
  water(kShoreX - 6, -200, Rgb(0x1fb0e0));
  for (int plank = -30; plank < 90; ++plank) {
    // Boards are 0.46 m deep and 0.5 m apart, so a little sand shows between them. The test
    // against 0 also works for negative numbers, so every third board is darker on both sides of z
    // = 0.
    model.Plane({.at = {0, 0.01f, plank * 0.5f},
                 .size = {2.2f, 0.46f},
                 .color = Rgb(0xd9a56a).Shaded(plank % 3 ? 1 : 0.93f)});
  }
  return model.Add(SailingBoat(), {.at = {-48, 0, 36}})
      .Add(SailingBoat(), {.at = {-30, 0, -50}, .turn = {0, 120, 0}})
      .Dome({.at = {-40, 0, 95}, .size = {50, 11, 30}, .color = Rgb(0x4cc27a)})
      .Dome({.at = {25, 0, -80}, .size = {70, 12, 30}, .color = Rgb(0x4cc27a)});
}

}  // namespace

MeshBuilder props::PalmCrown() {
  MeshBuilder crown;
  for (int frond = 0; frond < 7; ++frond) {
    // Integer division gives headings of 0, 51, 102, 154, 205, 257 and 308 degrees. Odd fronds
    // tilt more, but as seven is odd, the last and the first are neighbours with the same tilt.
    const Vec3 turn{frond % 2 ? 22 : -2, frond * 360 / 7, 0};
    crown.Ellipsoid({.at = Euler(turn) * kForward * 0.85f + kUp * 0.15f,
                     .size = {0.55f, 0.14f, 1.9f},
                     .turn = turn,
                     .color = kLeafGreen.Shaded(frond % 2 ? 0.88f : 1),
                     .segments = 6});
  }
  for (const float z : {-0.17f, 0.17f}) {
    crown.Sphere({.at = {0.1f, -0.15f, z}, .radius = 0.15f, .color = Rgb(0x6b4226), .segments = 6});
  }
  return crown;
}

MeshBuilder props::Surfboard(Color paint, Vec3 size) {
  // The second ellipsoid is narrower but thicker, so it shows through the paint as a stripe along
  // both faces.
  return MeshBuilder()
      .Ellipsoid({.size = size, .color = paint, .segments = 14})
      .Ellipsoid({.size = size * Vec3(0.3f, 1.15f, 0.97f), .segments = 8});
}

Atmosphere TropicalNoon() {
  return {.skyTop = Rgb(0x22a7f0), .horizon = Rgb(0xc9f6ff), .sunDirection = {-0.45f, -0.85f, -0.2f}};
}

void Beach(Scene& scene) {
  Ground(scene, kSand);
  Backdrop(scene, "Sea", SeaAndBoardwalk());

  MeshBuilder beach;
  const MeshBuilder palm = Palm();
  for (const Vec3 at : {Vec3(4, 0, -8), Vec3(-4.5f, 0, -5), Vec3(3.6f, 0, 3), Vec3(-4, 0, 31), Vec3(4, 0, 37),
                        Vec3(-3, 0, 42)}) {
    // Deriving the heading from z varies the palms, but it repeats every 9 m: those at z = -8 and
    // z = 37 both end up at 40 degrees.
    beach.Add(palm, {.at = at, .turn = {0, at.z * 40, 0}});
  }
  beach.Add(SunSpot(kPink), {.at = {-4, 0, 3}})
      .Add(SunSpot(kYellow), {.at = {-4.4f, 0, 24}})
      .Add(SunSpot(kTeal), {.at = {4, 0, -2}})
      .Add(Sandcastle(), {.at = {-2.3f, 0, 5}, .turn = {0, 20, 0}})
      .Add(SurfShack(), {.at = {0, 0, -17}});
  Prop(scene, "Beach", beach);
}

}  // namespace kit
