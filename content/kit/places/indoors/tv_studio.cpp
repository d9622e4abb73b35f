/*
 * Builds a round stage with a runway, ringed by an audience, columns of lamps and two sets of neon
 * arches. TvStudio makes two meshes about the origin, a solid one for Backdrop and the lights for
 * Glowing, then moves both to `middle`. They have to be moved together, since the bulbs line the
 * edges of the runway.
 */
#include "content/kit/places/indoors/tv_studio.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/people/bleachers.h"
#include "content/kit/set/prop.h"
#include "content/kit/star_mesh.h"

namespace kit::places {
namespace {

constexpr float kStageRadius = 12;
constexpr float kHallRadius = 20;

constexpr Color kPlum = Rgb(0x35195c);
constexpr Color kStage = Rgb(0x6c43b8);
constexpr Color kBulb = palette::kLamplight;
// Indexed by arch and by half the lamp number, so its size limits both loops.
constexpr std::array kNeon{Rgb(0xff4fb8), palette::kGold, Rgb(0x3fe6e0), Rgb(0x9a7bff)};

/// Arches within each other, around a dark middle against which a figure stands out.
MeshBuilder NeonArches() {
  MeshBuilder arches;
  // The radii grow from 5.2 to 7.9 m, which leaves room below the star at 9.4.
  for (std::size_t arch = 0; arch < kNeon.size(); ++arch) {
    arches.Torus({.radius = 5.2f + 0.9f * arch,
                  .thickness = 0.25f,
                  .turn = {-90, 0, 0},
                  .color = kNeon[arch],
                  .arc = 180,
                  .segments = 20});
  }
  return arches.Add(StarMesh(1.1f, kBulb), {.at = kUp * 9.4f});
}

MeshBuilder Lights() {
  MeshBuilder lights;
  for (float z = -18; z <= 18; z += 1) {
    lights.Disc({.at = {1.35f, 0.03f, z}, .radius = 0.09f, .color = kBulb, .segments = 8});
  }
  // Twelve columns stand 11 degrees apart from 29 to 150. With their mirror images they ring the
  // hall, except for the openings at both ends where the arches go.
  for (int column = 0; column < 12; ++column) {
    const float heading = 29.f + 11 * column;
    const Vec3 foot = AngleAxis(heading, kUp) * kForward * kHallRadius;
    // Gives 4 to 8 lamps: column 0 has 4, column 1 has 7 and column 3 has 8. Lamp 7 picks colour
    // 3, the last in kNeon, so a taller column would need another colour.
    for (int lamp = 0; lamp < 4 + column * 3 % 5; ++lamp) {
      lights.Box({.at = foot + kUp * (3.5f + 0.9f * lamp),
                  .size = {2.6f, 0.55f, 0.1f},
                  .turn = {0, heading, 0},
                  .color = kNeon[lamp / 2]});
    }
  }
  // The arches are symmetrical and centred, so they are added once the rest has been mirrored.
  return lights.MirrorX()
      .Add(NeonArches(), {.at = kForward * kHallRadius})
      .Add(NeonArches(), {.at = kForward * -kHallRadius});
}

}  // namespace

void TvStudio(Scene& scene, Vec3 middle) {
  Ground(scene, kPlum);
  MeshBuilder stage;
  stage.Disc({.at = kUp * 0.01f, .radius = kStageRadius, .color = kStage, .segments = 40})
      .Plane({.at = kUp * 0.02f, .size = {3, 2 * kHallRadius}, .color = Rgb(0xa98bea)});
  const MeshBuilder audience = props::Bleachers(3, 6, kStage.Shaded(0.7f));
  // The blocks of seats skip the headings near 0 and 180 to keep the runway clear. Turning each by
  // its heading plus 180 makes it face the middle.
  for (const float heading : {-140, -108, -76, -44, 44, 76, 108, 140}) {
    const Vec3 at = AngleAxis(heading, kUp) * kForward * (kStageRadius + 1.5f);
    stage.Add(audience, {.at = at, .turn = {0, heading + 180, 0}});
  }
  Backdrop(scene, "Stage", stage)->transform().SetPosition(middle);

  Glowing(scene, "Lights", Lights())->transform().SetPosition(middle);
}

Atmosphere StudioLight() {
  // Weak sun and strong ambient light keep the shadows soft. The haze begins at 20 m, which is
  // also the radius of the hall.
  return {.skyTop = Rgb(0x150a30),
          .horizon = Rgb(0x2a1250),
          .sunDirection = {-0.3f, -0.9f, 0.3f},
          .sunColor = {0.3f, 0.28f, 0.24f},
          .ambientSky = {0.8f, 0.78f, 0.86f},
          .ambientGround = {0.78f, 0.7f, 0.8f},
          .hazeStart = 20,
          .hazeEnd = 90};
}

}  // namespace kit::places
