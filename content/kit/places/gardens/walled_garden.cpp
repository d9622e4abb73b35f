/*
 * Builds a garden around one number, `wallZ`: the paving, beds, tufts, trees and wall take their
 * places from it, while the house stays at z = -11. Ground and merged scenery go in first, the
 * stone wall last. `Wall` sorts its stones as it lays them: those near x = 0 become separate held
 * bodies, whose list goes back to the caller, and the rest are merged into one mesh.
 */
#include "content/kit/places/gardens/walled_garden.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/props/scenery/street.h"
#include "content/kit/props/scenery/tiles.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kStone = Rgb(0xa9bfd0);

constexpr int kCourses = 6;
constexpr float kCourseHeight = 0.48f;
constexpr float kStoneLength = 0.9f;
constexpr float kWallThickness = 0.36f;
constexpr float kWallHalfLength = 9;
constexpr float kBreachHalfWidth = 1.7f;

std::vector<Ref<Rigidbody>> Wall(Scene& scene, float nearFace) {
  const float z = nearFace + kWallThickness / 2;
  std::vector<Ref<Rigidbody>> looseStones;
  MeshBuilder firmStones;
  int laid = 0;
  for (int course = 0; course < kCourses; ++course) {
    // Odd courses start half a stone (0.45) further along, so that the upright joints of
    // neighbouring courses do not line up.
    const float start = -kWallHalfLength + course % 2 * kStoneLength / 2;
    for (float x = start; x < kWallHalfLength; x += kStoneLength) {
      const Vec3 at{x, (course + 0.5f) * kCourseHeight, z};
      // Runs through 3, 6, 2, 5, 1, 4, 0 and starts again, so stones laid one after the other
      // differ in shade (0.91 to 1.09) and, where loose, in weight (0.5 to 1.7).
      const int variety = ++laid * 3 % 7;
      const shape::Box stone{.size = {kStoneLength, kCourseHeight, kWallThickness},
                             .color = kStone.Shaded(0.91f + 0.03f * variety)};
      // The centre of the stone decides. Even courses have loose stones at -0.9, 0 and 0.9, odd
      // ones at ±0.45 and ±1.35, which makes 21 in six courses.
      if (std::abs(x) < kBreachHalfWidth) {
        const Ref<SceneObject> piece = Prop(scene, "Stone", MeshBuilder().Box(stone), at);
        Solid(*piece, stone);
        // Light, and of mixed weights, so that one push scatters them.
        looseStones.push_back(HeldBody(*piece, 0.5f + 0.2f * variety));
      } else {
        firmStones.Add(MeshBuilder().Box(stone), {.at = at});
      }
    }
  }
  Prop(scene, "Wall", firmStones);
  return looseStones;
}

/// 3 m long, along z.
MeshBuilder FlowerBed() {
  constexpr std::array kPetals{Rgb(0xff7fb6), Rgb(0xffe14d), kWhite, Rgb(0xb583ff)};
  MeshBuilder bed;
  bed.Box({.at = {0, 0.1f, 0}, .size = {0.9f, 0.3f, 3}, .color = Rgb(0x3d9c48), .round = 0.12f});
  for (int flower = 0; flower < 9; ++flower) {
    bed.Dome({.at = {flower % 2 ? 0.2f : -0.2f, 0.25f, flower * 0.31f - 1.24f},
              .size = {0.24f, 0.14f, 0.24f},
              .color = kPetals[flower % kPetals.size()],
              .segments = 6});
  }
  return bed;
}

}  // namespace

std::vector<Ref<Rigidbody>> WalledGarden(Scene& scene, float wallZ) {
  constexpr float kHouse = -11;
  Ground(scene, Rgb(0x7fd162));
  MeshBuilder grounds = props::Hills(Rgb(0x6cc070));
  grounds.Add(props::Paving({3, wallZ - kHouse}, 1, Rgb(0xeedcb4)), {.at = {0, 0, (kHouse + wallZ) / 2}})
      .Add(props::Scatter(props::Tuft(palette::kLeafGreen),
                          {.at = {0, 0, wallZ + 7}, .size = {9, 12}, .count = 60}))
      .Add(props::Building({.paint = Rgb(0xffd9e2), .floors = 2, .width = 16}), {.at = {0, 0, kHouse}})
      .Wedge({.at = {0, 6.9f, kHouse - 1.5f},
              .size = {17, 2.2f, 4},
              .turn = {0, 180, 0},
              .color = Rgb(0x6f7fc0)});
  const MeshBuilder bed = FlowerBed();
  // With `wallZ` = 4, pairs of beds lie at z = 1.8, -2.6 and -7. The next step, -11.4, is past the
  // limit of -9 and ends the row.
  for (float z = wallZ - 2.2f; z > kHouse + 2; z -= 4.4f) {
    grounds.Add(bed, {.at = {-2.2f, 0, z}}).Add(bed, {.at = {2.2f, 0, z}});
  }
  Backdrop(scene, "Garden", grounds);

  MeshBuilder trees;
  for (const Vec3 at : {Vec3(-6, 0, -20), Vec3(-7, 0, -13), Vec3(-7.5f, 0, -3), Vec3(-5, 0, 4),
                        Vec3(-8, 0, 19), Vec3(-3, 0, 25), Vec3(5, 0, 22)}) {
    // The spots are measured from the wall, so negative z is on the house's side of it. The trees
    // at x = -7, -7.5 and -8 are the pink ones.
    trees.Add(props::Tree(at.x < -6.5f ? Rgb(0xffb3d1) : palette::kLeafGreen), {.at = at + kForward * wallZ});
  }
  Prop(scene, "Trees", trees);
  return Wall(scene, wallZ);
}

Atmosphere GardenDay() {
  return {.sunDirection = {-0.6f, -0.85f, 0.15f}};
}

}  // namespace kit::places
