/*
 * Builds a frozen pitch with pines, mountains and three snowmen, and its morning light. Everything
 * is modelled with the middle of the goal line at the origin and the pitch towards -z. FrozenLake
 * then moves the scenery and the snowmen to `goalZ` as two objects, which must get the same
 * position to stay aligned.
 */
#include "content/kit/places/sports/frozen_lake.h"

#include <cmath>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kSnow = Rgb(0xeef5ff);
constexpr Color kIce = Rgb(0x7fcdf0);
constexpr Color kFir = Rgb(0x1f7a6b);

MeshBuilder SnowyPine() {
  MeshBuilder pine;
  // Three tiers shrink from 1.7 to 0.86 m in radius and overlap as they rise. Each cap of snow is
  // slightly wider than the fir at its own lower edge, 0.62 of the radius against about 0.57, so
  // it lies outside the green.
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 1.7f - 0.42f * tier;
    const Vec3 at = kUp * (1.3f + 1.3f * tier);
    pine.Cone({.at = at, .radius = radius, .height = 2.2f, .color = kFir, .segments = 8})
        .Cone(
            {.at = at + kUp * 0.5f, .radius = radius * 0.62f, .height = 1.3f, .color = kSnow, .segments = 8});
  }
  return pine;
}

MeshBuilder Snowman(Color scarf) {
  const Color coal = palette::kInk;
  // One eye and one arm are mirrored into pairs. The body, scarf, hat and nose are centred and so
  // come after MirrorX. The face looks towards +z.
  return MeshBuilder()
      .Sphere({.at = {0.1f, 1.78f, 0.24f}, .radius = 0.04f, .color = coal, .segments = 5})
      .Rod({.from = {0.3f, 1.2f, 0}, .to = {0.85f, 1.75f, 0}, .radius = 0.03f, .color = Rgb(0x7a4b2a)})
      .MirrorX()
      .Sphere({.at = kUp * 0.45f, .radius = 0.55f, .segments = 10})
      .Sphere({.at = kUp * 1.15f, .radius = 0.4f, .segments = 10})
      .Sphere({.at = kUp * 1.7f, .radius = 0.28f, .segments = 10})
      .Torus({.at = kUp * 1.48f, .radius = 0.25f, .thickness = 0.14f, .color = scarf, .segments = 10})
      .Dome({.at = kUp * 1.85f, .size = {0.5f, 0.26f, 0.5f}, .color = scarf, .segments = 10})
      .Cone({.at = {0, 1.68f, 0.38f},
             .radius = 0.05f,
             .height = 0.3f,
             .turn = {90, 0, 0},
             .color = palette::kOrange});
}

MeshBuilder PenaltyArea() {
  constexpr float kLine = 0.12f;
  // Only the side line needs a twin. The goal line is 16 m long and the front of the area 8 m,
  // which joins the side lines at x = 4 and -4.
  return MeshBuilder()
      .Plane({.at = {4, 0.02f, -4.5f}, .size = {kLine, 9}})
      .MirrorX()
      .Plane({.at = {0, 0.02f, 0}, .size = {16, kLine}})
      .Plane({.at = {0, 0.02f, -9}, .size = {8, kLine}});
}

}  // namespace

void FrozenLake(Scene& scene, float goalZ) {
  Ground(scene, kSnow);
  MeshBuilder lake = PenaltyArea();
  // The ice lies 0.01 m below the painted lines. It reaches from z = -17 to 5, so it continues
  // behind the goal line.
  lake.Disc({.at = {0, 0.01f, -6}, .radius = 11, .color = kIce, .segments = 28});
  const MeshBuilder pine = SnowyPine();
  // Headings run from -138 to 137 degrees, which leaves a gap without trees towards -z. The ring
  // is centred at z = -5 and is at least 14 m in radius, so no trunk stands on the ice.
  for (int tree = 0; tree < 26; ++tree) {
    const float heading = 11.f * tree - 138;
    const Vec3 at = AngleAxis(heading, kUp) * kForward * (14.f + tree % 3 * 2.5f);
    // Those behind the goal are young, which leaves the sky clear above it.
    const float size = std::abs(heading) < 35 ? 0.6f : 1;
    // The remainders vary distance and size in cycles of three and four. Tree 12, at heading -6,
    // gets distance 14 and scale 0.6.
    lake.Add(pine, {.at = at - kForward * 5.f, .scale = Vec3(size + tree % 4 * 0.08f)});
  }
  // Turning by three times the heading shows a different side of the same mountain at each place.
  for (const float heading : {-95, -66, -40, -17, 30, 58, 90}) {
    lake.Add(props::Mountain(),
             {.at = AngleAxis(heading, kUp) * kForward * 75.f, .turn = {0, heading * 3, 0}});
  }
  Backdrop(scene, "Lake", lake)->transform().SetPosition({0, 0, goalZ});

  MeshBuilder fans;
  // The turns of about 180 degrees make the snowmen look back over the pitch from behind the goal
  // line.
  fans.Add(Snowman(palette::kGreen), {.at = {-3.9f, 0, 1.5f}, .turn = {0, 160, 0}})
      .Add(Snowman(palette::kPink), {.at = {6, 0, 1.5f}, .turn = {0, 200, 0}})
      .Add(Snowman(palette::kGold), {.at = {7.2f, 0, 0.8f}, .scale = Vec3(0.7f), .turn = {0, 210, 0}});
  Prop(scene, "Fans", fans, {0, 0, goalZ});
}

Atmosphere WinterMorning() {
  // The sun shines towards +z, so it lights the sides that face the pitch from behind the goal.
  return {.skyTop = Rgb(0x2f78e0),
          .horizon = Rgb(0xe2eeff),
          .sunDirection = {0.5f, -0.7f, 0.5f},
          .sunColor = {0.38f, 0.34f, 0.27f},
          .ambientSky = {0.68f, 0.73f, 0.84f},
          .ambientGround = {0.68f, 0.7f, 0.76f}};
}

}  // namespace kit::places
