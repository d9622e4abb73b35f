/*
 * Builds a stage and its auditorium from primitive shapes, and supplies the light for them. Small
 * builders return meshes about their own origins, and Theatre places them by depth: the backcloth
 * at a fixed z, the middle curtains at `wingsZ`, the house at a set distance from `bowZ`. It hands
 * the backcloth to Glowing and gathers the rest into one mesh for Backdrop. Symmetrical pairs are
 * added on the +x side before MirrorX, centred or unequal pieces after it.
 */
#include "content/kit/places/indoors/theatre.h"

#include "content/kit/palette.h"
#include "content/kit/props/people/bleachers.h"
#include "content/kit/set/prop.h"
#include "content/kit/star_mesh.h"
#include "platform/math/scalar.h"

namespace kit::places {
namespace {

constexpr float kBackclothZ = -9;
constexpr float kHeight = 24;
// Half the gap between the curtains at `wingsZ`. The pairs behind and in front of them open twice
// as far, to 4.6 m from the middle.
constexpr float kWingsX = 2.3f;
constexpr float kApronDepth = 10.5f;  ///< From the bow to the footlights.
constexpr float kHouseDepth = 8;      ///< From the footlights to the back wall.
constexpr float kSideX = 8.5f;
constexpr Color kBoards = Rgb(0x5f6fb8);
constexpr Color kSpotlight = Rgb(0xa9b6ee);
constexpr Color kVelvet = Rgb(0x7b2f9e);
constexpr Color kPlush = Rgb(0xa32848);
constexpr Color kMoonlight = Rgb(0xfff6d0);

/// Hangs in folds from x = 0 towards +x.
MeshBuilder Curtain(int folds) {
  constexpr float kFold = 0.42f;
  MeshBuilder curtain;
  // The rods stand 0.42 m apart but have a radius of 0.27, so neighbours overlap and close the
  // curtain. Odd folds sit 0.1 m further forward in a lighter shade, which makes the pleats
  // readable.
  for (int fold = 0; fold < folds; ++fold) {
    const Vec3 foot{(fold + 0.5f) * kFold, 0, fold % 2 * 0.1f};
    curtain
        .Rod({.from = foot,
              .to = foot + kUp * kHeight,
              .radius = 0.27f,
              .color = kVelvet.Shaded(fold % 2 ? 1 : 0.8f),
              .segments = 6})
        .Rod({.from = foot,
              .to = foot + kUp * 0.25f,
              .radius = 0.29f,
              .color = palette::kGold,
              .segments = 6});
  }
  return curtain;
}

/// A wall in velvet stripes that runs from the origin along z.
MeshBuilder SideWall(float length) {
  constexpr float kStripe = 1.5f;
  MeshBuilder wall;
  // Stripes are centred on multiples of 1.5 m, so the first begins 0.75 m before the origin. A
  // length of 27.5 gives 19 of them, the last centred at 27.
  for (int stripe = 0; stripe * kStripe < length; ++stripe) {
    wall.Box({.at = {0, kHeight / 2, stripe * kStripe},
              .size = {0.1f, kHeight, kStripe},
              .color = kVelvet.Shaded(stripe % 2 ? 0.7f : 0.6f)});
  }
  return wall.Box({.at = {0, 0.15f, length / 2}, .size = {0.2f, 0.3f, length}, .color = palette::kGold});
}

/// The painted night sky and lake, facing +z.
MeshBuilder Backcloth() {
  MeshBuilder cloth;
  cloth.Box({.at = {0, kHeight / 2, 0}, .size = {40, kHeight, 0.1f}, .color = Rgb(0x1f2f7a)})
      .Box({.at = {0, 0.8f, 0.1f}, .size = {40, 1.6f, 0.1f}, .color = Rgb(0x2f56ad)})
      .Disc({.at = {1.7f, 5, 0.1f}, .radius = 1, .turn = {90, 0, 0}, .color = kMoonlight, .segments = 24});
  // The two multipliers wrap at different lengths, which spreads the stars without random numbers
  // and gives the same sky on each run. Star 3 has 21.9 wrapped to 2.9, so x = -6.6, and y = 2.4 +
  // 1.7 = 4.1. The z of 0.07 keeps them just in front of the cloth, whose face is at 0.05.
  for (int star = 0; star < 36; ++star) {
    const Vec3 at{Repeat(star * 7.3f, 19) - 9.5f, 2.4f + Repeat(star * 2.9f, 7), 0.07f};
    cloth.Add(StarMesh(0.1f + star % 3 * 0.05f, kMoonlight), {.at = at});
  }
  return cloth;
}

/// Faces +x.
MeshBuilder Swan() {
  return MeshBuilder()
      .Ellipsoid({.at = {0, 0.28f, 0}, .size = {1.1f, 0.56f, 0.6f}, .segments = 8})
      .Ellipsoid({.at = {-0.2f, 0.5f, 0}, .size = {0.9f, 0.36f, 0.7f}, .turn = {0, 0, -25}, .segments = 8})
      .Limb(
          {.from = {0.42f, 0.35f, 0}, .to = {0.33f, 1, 0}, .radius = 0.1f, .endRadius = 0.07f, .segments = 6})
      .Sphere({.at = {0.4f, 1.05f, 0}, .radius = 0.13f, .segments = 8})
      .Rod({.from = {0.48f, 1.04f, 0},
            .to = {0.72f, 0.96f, 0},
            .radius = 0.06f,
            .endRadius = 0.01f,
            .color = Rgb(0xff9438),
            .segments = 5});
}

/// Hangs from above the picture, with its ring of candles on the origin.
MeshBuilder Chandelier() {
  MeshBuilder chandelier;
  // The cone widens upwards to a radius of 1.1 at y = 0, the same radius as the ring of candles,
  // so they sit on its rim.
  chandelier.Rod({.to = kUp * kHeight, .color = palette::kGold, .segments = 4})
      .Cone({.at = {0, -0.3f, 0},
             .radius = 0.1f,
             .topRadius = 1.1f,
             .height = 0.6f,
             .color = palette::kGold,
             .segments = 8});
  for (float heading = 0; heading < 360; heading += 45) {
    const Vec3 at = AngleAxis(heading, kUp) * Vec3(0, 0.2f, 1.1f);
    chandelier.Sphere({.at = at, .radius = 0.2f, .color = kMoonlight, .segments = 6});
  }
  return chandelier;
}

/// The panelled back wall of the house, facing -z.
MeshBuilder HouseWall() {
  const Color plaster = Rgb(0xf0b07a);
  MeshBuilder wall;
  wall.Box({.at = {0, 10, 0}, .size = {40, 20, 0.2f}, .color = plaster});
  // Pieces stand on the -z side of the wall because that side faces the stage. Each pass sets a
  // gilt pilaster and a plush panel midway to the next one.
  for (float x = -18; x <= 18; x += 4) {
    wall.Box({.at = {x, 10, -0.2f}, .size = {0.6f, 20, 0.3f}, .color = palette::kGold})
        .Box({.at = {x + 2, 6.5f, -0.1f}, .size = {2.4f, 4, 0.2f}, .color = kPlush});
  }
  return wall;
}

/// Rising rows of spectators who face -z, beyond footlights at z = 0.
MeshBuilder Auditorium() {
  MeshBuilder house;
  // The half turn points the spectators at the stage, towards -z.
  house.Add(props::Bleachers(5, 11, kPlush), {.at = {0, -0.4f, 2.5f}, .turn = {0, 180, 0}});
  for (float x = -5; x <= 5; ++x)
    house.Dome(
        {.at = {x, 0, 0}, .size = {0.4f, 0.25f, 0.3f}, .color = kMoonlight.Shaded(1.3f), .segments = 6});
  house.Add(HouseWall(), {.at = {0, 0, kHouseDepth}}).Add(Chandelier(), {.at = {0, 5.6f, 3}});
  return house.Box({.at = {0, 0.05f, 0.4f}, .size = {20, 0.2f, 0.3f}, .color = palette::kGold});
}

}  // namespace

void Theatre(Scene& scene, float wingsZ, float bowZ) {
  const float footlightsZ = bowZ + kApronDepth;
  Ground(scene, kBoards);
  Glowing(scene, "Backcloth", MeshBuilder().Add(Backcloth(), {.at = {0, 0, kBackclothZ}}));

  MeshBuilder stage;
  // `z` is a copy of `wingsZ` on the middle pass, so the exact comparison of floats holds. A
  // `wingsZ` equal to one of the other two depths would put both of those pairs at the narrow
  // opening.
  for (const float z : {kBackclothZ + 5, wingsZ, footlightsZ}) {
    stage.Add(Curtain(10), {.at = {z == wingsZ ? kWingsX : 2 * kWingsX, 0, z}});
  }
  // Seams between floorboards. Starting at half a step makes the mirrored rows continue evenly
  // across the middle, from -0.35 to 0.35.
  for (float x = 0.35f; x < kSideX; x += 0.7f)
    stage.Plane({.at = {x, 0.01f, 8}, .size = {0.03f, 40}, .color = kBoards.Shaded(0.85f)});
  // The wall is as long as the distance from the backcloth to the back wall of the house, so it
  // must change with either. The spotlights lie at 0.005, beneath the seams at 0.01, and the
  // boards therefore show through them. The swans come after MirrorX since they differ in size and
  // place; the half turn of the second makes both face the middle.
  stage.Add(SideWall(footlightsZ + kHouseDepth - kBackclothZ), {.at = {kSideX, 0, kBackclothZ}})
      .MirrorX()
      .Disc({.at = {0, 0.005f, wingsZ - 0.6f}, .radius = 2.9f, .color = kSpotlight, .segments = 32})
      .Disc({.at = {0, 0.005f, 0}, .radius = 1.3f, .color = kSpotlight, .segments = 24})
      .Disc({.at = {0, 0.005f, bowZ}, .radius = 2.3f, .color = kSpotlight, .segments = 32})
      .Add(Swan(), {.at = {-4.4f, 0, kBackclothZ + 2}, .scale = Vec3(1.3f)})
      .Add(Swan(), {.at = {4.3f, 0, kBackclothZ + 3}, .scale = Vec3(1.1f), .turn = {0, 180, 0}})
      .Add(Auditorium(), {.at = {0, 0, footlightsZ}});
  Backdrop(scene, "Theatre", stage);
}

Atmosphere Footlights() {
  // The ambient light is strong and the sun weak, so shapes are lit almost evenly. The sun shines
  // down and towards -z, from the house onto the stage.
  return {.skyTop = Rgb(0x2a1a4d),
          .horizon = Rgb(0x6a3a6d),
          .sunDirection = {0.15f, -0.85f, -0.5f},
          .sunColor = {0.22f, 0.19f, 0.12f},
          .ambientSky = {0.9f, 0.9f, 0.95f},
          .ambientGround = {0.88f, 0.82f, 0.8f}};
}

}  // namespace kit::places
