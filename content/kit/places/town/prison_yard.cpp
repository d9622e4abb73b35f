/*
 * Builds a prison at night, laid out backwards from the gate: the yard and cells lie at smaller z
 * than `gateZ`, the road and pines at larger. PrisonYard adds the ground, the sky, the grounds as
 * a backdrop, and last the cell block, which is the one part with something solid and with figures
 * in it. Cell, Stonework, Watchtower, Gateway and BarbedWire only return models in their own
 * coordinates, which Grounds and CellBlock then place. The sky alone ignores `gateZ` and stays
 * fixed to the scene.
 */
#include "content/kit/places/town/prison_yard.h"

#include "content/kit/figure/figure.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/props/scenery/tiles.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kStone = Rgb(0xb3c1de);
constexpr Color kRoad = Rgb(0xc2ab8e);
constexpr Color kIron = Rgb(0x39405c);
constexpr Color kLamplight = Rgb(0xffe9a0);

constexpr float kBlockFront = -3;  ///< The x of the cells' bars.
constexpr float kCellWidth = 3;
constexpr float kCellDepth = 1.5f;
constexpr float kWallHeight = 5.2f;

/// One cell with a barred window above it. Its open front is at x = 0 and faces +x.
MeshBuilder Cell() {
  MeshBuilder cell;
  // The back wall, the storey above and the two side piers leave a hollow 1.5 m deep and 2 m wide.
  // Each pier is 0.5 thick, so neighbouring cells have 1 m of stone between them.
  cell.Box({.at = {-kCellDepth - 0.5f, 1.2f, 0}, .size = {1, 2.4f, kCellWidth}, .color = Rgb(0xe6c377)})
      .Box({.at = {-1.25f, 3.8f, 0}, .size = {2.5f, 2.8f, kCellWidth}, .color = kStone})
      .Box({.at = {-0.75f, 1.2f, 1.25f}, .size = {kCellDepth, 2.4f, 0.5f}, .color = kStone})
      .Box({.at = {-0.75f, 1.2f, -1.25f}, .size = {kCellDepth, 2.4f, 0.5f}, .color = kStone})
      .Box({.at = {0, 3.8f, 0}, .size = {0.04f, 0.9f, 1.2f}, .color = kLamplight})
      .Box({.at = {0, kWallHeight, 0}, .size = {0.4f, 0.25f, kCellWidth}, .color = kStone.Shaded(1.2f)});
  for (const float z : {-0.75f, -0.45f, -0.15f, 0.15f, 0.45f, 0.75f}) {
    cell.Box({.at = {0, 1.2f, z}, .size = {0.05f, 2.4f, 0.05f}, .color = kIron});
    // Only the four inner bars are repeated upstairs, since the window reaches just 0.6 to either
    // side and the bars at 0.75 would miss it.
    if (std::abs(z) < 0.5f) cell.Box({.at = {0.02f, 3.8f, z}, .size = {0.05f, 0.9f, 0.05f}, .color = kIron});
  }
  return cell;
}

/// Stones that stand a little proud of a wall's face, which is at z = 0 and runs from the origin along -x.
MeshBuilder Stonework(float length, float height) {
  constexpr float kCourse = 0.5f;
  MeshBuilder stonework;
  // Starting at 1 leaves the foot of the wall bare. A height of 4 gives seven courses, the last at
  // 3.5.
  for (int course = 1; course * kCourse < height; ++course) {
    // Courses start at 2.0, 1.3 and 0.6 in turn, so the stones are staggered. Stones are 0.7 long,
    // and stopping 0.4 short of the end keeps the last within the wall: a length of 3 fits one
    // stone in each course.
    for (float x = 0.6f + course * 2 % 3 * 0.7f; x < length - 0.4f; x += 2.3f) {
      stonework.Box(
          {.at = {-x, course * kCourse, 0}, .size = {0.7f, 0.3f, 0.06f}, .color = kStone.Shaded(0.84f)});
    }
  }
  return stonework;
}

MeshBuilder Watchtower() {
  MeshBuilder tower;
  tower
      .Cone({.at = {0, 3.2f, 0},
             .radius = 1.3f,
             .topRadius = 1,
             .height = 6.4f,
             .color = kStone,
             .segments = 8})
      .Cylinder({.at = {0, 6.7f, 0}, .radius = 1.6f, .height = 0.7f, .color = kIron, .segments = 8})
      .Cylinder({.at = {0, 7.5f, 0}, .radius = 1.25f, .height = 1, .color = kLamplight, .segments = 8})
      .Cone({.at = {0, 8.6f, 0}, .radius = 1.9f, .height = 1.2f, .color = kIron, .segments = 8});
  return tower;
}

/// The frame that a gate runs in, with two red lights. Its right side is a mere rail, which hides nothing.
MeshBuilder Gateway() {
  // The post is 0.18 wide, so with its middle 0.09 further out its inner side is exactly at
  // kPrisonGateHalfWidth.
  constexpr float kPost = kPrisonGateHalfWidth + 0.09f;
  // Only the lamp is added before MirrorX. The heavy post must come after it, or it would appear
  // on the right as well, where only the thin rail belongs.
  return MeshBuilder()
      .Sphere({.at = {kPost, kWallHeight + 0.4f, 0}, .radius = 0.2f, .color = Rgb(0xff3b3b), .segments = 8})
      .MirrorX()
      .Box({.at = {-kPost, kWallHeight / 2, 0}, .size = {0.18f, kWallHeight, 0.3f}, .color = kIron})
      .Rod({.from = {kPrisonGateHalfWidth, 0, 0},
            .to = {kPrisonGateHalfWidth, kWallHeight, 0},
            .radius = 0.025f,
            .color = kIron,
            .segments = 6})
      .Box({.at = {0, kWallHeight, 0}, .size = {2 * kPost + 0.5f, 0.5f, 0.5f}, .color = kIron});
}

/// Coils of wire from the origin along x.
MeshBuilder BarbedWire(int turns) {
  MeshBuilder wire;
  for (int turn = 0; turn < turns; ++turn) {
    // Rings 0.4 across at a spacing of 0.3 overlap, and leaning them alternately by 35 degrees
    // makes them read as one tangled coil.
    wire.Torus({.at = {turn * 0.3f, 0.2f, 0},
                .radius = 0.2f,
                .thickness = 0.025f,
                .turn = {0, turn % 2 ? 35.f : -35.f, 90},
                .color = Rgb(0xc3cddd),
                .segments = 10});
  }
  return wire;
}

void Inmate(SceneObject& block, float z, Color skin) {
  // The figure is attached to the block and stands 0.65 m behind the bars, turned to look out at
  // the yard.
  const Look look{.skin = skin,
                  .shirt = kWhite,
                  .motif = Motif::Stripes,
                  .trim = Rgb(0x23263a),
                  .trousers = Rgb(0x4a4f63),
                  .hair = Hair::Bald};
  MakeFigure(block, look, AnimatorController(clips::Clap()),
             {.name = "Inmate", .at = {kBlockFront - 0.65f, 0, z}, .turn = 90, .ragdoll = false});
}

void NightSky(Scene& scene) {
  constexpr int kStars = 70;
  MeshBuilder sky;
  sky.Sphere({.at = {-44, 15, 58}, .radius = 2.6f, .color = Rgb(0xfff6d0)});
  for (int star = 0; star < kStars; ++star) {
    // Scatters the stars without a random source, so the sky is the same each time. The product is
    // taken modulo 23 first, which keeps the pitch between -8 and -30 degrees; star 4, for
    // example, gets -8 - 5 = -13 and a yaw of 550, the same as 190.
    const Quat way = Euler({-8.f - star * 7 % 23, star * 137.5f, 0});
    sky.Box({.at = way * kForward * 70.f, .size = Vec3(0.25f), .turn = {45, 0, 45}});
  }
  Glowing(scene, "Night sky", sky);
}

/// The yard with its far walls, and the road to freedom.
MeshBuilder Grounds(float gateZ) {
  MeshBuilder grounds = props::Hills(Rgb(0x2a6a70));
  // The front wall on the right starts at x = 7.9. The wire fills the gap from the gateway up to
  // it: 20 rings from 1.85 end near 7.75.
  grounds.Add(props::Paving({24, 30}, 1.2f, Rgb(0x9ea3b8)), {.at = {8, 0, gateZ - 15}})
      .Add(props::Scatter(props::Tuft(Rgb(0x57b874)),
                          {.at = {4.4f, 0, gateZ + 9}, .size = {5, 16}, .count = 50}))
      .Add(props::Scatter(props::Pebble(kRoad.Shaded(0.85f)),
                          {.at = {0, 0, gateZ + 14}, .size = {3.2f, 6}, .count = 10}))
      .Plane({.at = {0, 0.01f, gateZ + 30}, .size = {3.4f, 60}, .color = kRoad})
      .Box({.at = {8, 2, gateZ - 28}, .size = {26, 4, 1}, .color = kStone})
      .Box({.at = {20, 2, gateZ - 14}, .size = {1, 4, 28}, .color = kStone})
      .Box({.at = {14.2f, 2, gateZ}, .size = {12.6f, 4, 0.26f}, .color = kStone})
      .Add(Watchtower(), {.at = {1, 0, gateZ - 28}})
      .Add(BarbedWire(20), {.at = {kPrisonGateHalfWidth + 0.45f, 0, gateZ}});
  for (const Vec3 at : {Vec3(-13, 0, 18), Vec3(-9, 0, 22), Vec3(-18, 0, 27), Vec3(4, 0, 26),
                        Vec3(-3.5f, 0, 30), Vec3(7, 0, 33)}) {
    grounds.Add(props::Pine(), {.at = at + kForward * gateZ});
  }
  return grounds;
}

/// The cells with their inmates, and the gateway with the solid wall on its left.
void CellBlock(Scene& scene, float gateZ) {
  constexpr int kCells = 7;
  // The wall's right end is at -8.58 + 7 = -1.58, which is just where the gateway's post begins,
  // so no slit is left between them.
  const shape::Box wall{
      .at = {-kPrisonGateHalfWidth - 7.18f, 2, gateZ}, .size = {14, 4, 0.26f}, .color = kStone.Shaded(0.9f)};
  // The end of the block is blank, as a calm background for what happens at the gate.
  const shape::Box blank{.at = {kBlockFront - 1.25f, kWallHeight / 2, gateZ - 1.6f},
                         .size = {2.5f, kWallHeight, 3},
                         .color = kStone};
  MeshBuilder buildings;
  // The wall's stones go on the side away from the yard, at half its thickness beyond `gateZ`.
  // Those of the blank end are turned a quarter, so they run from gateZ - 3.1 towards the gate and
  // face the yard.
  buildings.Box(wall)
      .Box(blank)
      .Add(Stonework(wall.size.x, wall.size.y),
           {.at = {-kPrisonGateHalfWidth - 0.2f, 0, gateZ + wall.size.z / 2}})
      .Add(Stonework(blank.size.z, kWallHeight), {.at = {kBlockFront, 0, gateZ - 3.1f}, .turn = {0, 90, 0}})
      .Add(Gateway(), {.at = {0, 0, gateZ}})
      .Add(Watchtower(), {.at = {-5.2f, 0, gateZ}});
  // The first cell reaches from gateZ - 6.1 to gateZ - 3.1, where the blank end begins. Further
  // cells follow away from the gate without gaps.
  const auto cellZ = [=](int cell) { return gateZ - 4.6f - cell * kCellWidth; };
  const MeshBuilder cell = Cell();
  for (int each = 0; each < kCells; ++each) buildings.Add(cell, {.at = {kBlockFront, 0, cellZ(each)}});

  const Ref<SceneObject> prison = Prop(scene, "Prison", buildings);
  // Of the whole block only the wall beside the gate becomes solid; the cells, blank end and
  // gateway are just drawn.
  Solid(*prison, wall);
  Inmate(*prison, cellZ(1), kTanSkin);
  Inmate(*prison, cellZ(2), kFairSkin);
}

}  // namespace

Atmosphere PrisonNight() {
  // The ambient colours outshine the sun in every channel, which keeps the shaded sides of the
  // stone visible.
  return {.skyTop = Rgb(0x16226e),
          .horizon = Rgb(0x5068c8),
          .sunDirection = {-0.6f, -0.8f, 0.1f},
          .sunColor = {0.46f, 0.42f, 0.28f},
          .ambientSky = {0.68f, 0.7f, 0.8f},
          .ambientGround = {0.64f, 0.62f, 0.68f},
          .hazeStart = 40,
          .hazeEnd = 220};
}

void PrisonYard(Scene& scene, float gateZ) {
  Ground(scene, Rgb(0x3f9c68));
  NightSky(scene);
  Backdrop(scene, "Grounds", Grounds(gateZ));
  CellBlock(scene, gateZ);
}

}  // namespace kit::places
