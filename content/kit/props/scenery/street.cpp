/*
 * Builds roads, buildings and street furniture as meshes. Symmetric models are made in one order:
 * parts for the +x side first, then MirrorX to copy them to the other side, then whatever sits on
 * the axis, which mirroring would double. Flat layers are kept apart by a centimetre or two of
 * height, so that they don't flicker through each other. Terrace repeats Building, which in turn
 * gets its walls from Windows.
 */
#include "content/kit/props/scenery/street.h"

#include <array>

#include "content/kit/palette.h"

namespace kit::props {
namespace {

constexpr Color kRoadPaint = Rgb(0xf7f4ea);
constexpr Color kWarningOrange = Rgb(0xff7a1f);
constexpr Color kIron = Rgb(0x3d4a5c);
constexpr float kFloorHeight = 2.8f;
// Above the road surface and pavement, which lie at 0.01 m.
constexpr float kMarkingHeight = 0.02f;

/// Stands a plane up to face +z.
constexpr Vec3 kUpright{90, 0, 0};

/// The windows of one wall, which lies in the x-y plane.
MeshBuilder Windows(const BuildingSettings& building, float wallWidth) {
  // Rounds down: 7 m gives 3 columns and 6 m gives 2. A wall under 2.1 m gets none, and the loop
  // then never reaches the division by `columns`.
  const int columns = static_cast<int>(wallWidth / 2.1f);
  MeshBuilder wall;
  for (int floor = 0; floor < building.floors; ++floor) {
    for (int column = 0; column < columns; ++column) {
      // Centres the columns on the wall: for 7 m they stand at about -2.33, 0 and 2.33.
      const float x = wallWidth * ((column + 0.5f) / columns - 0.5f);
      const float y = floor * kFloorHeight + 1.6f;
      // The frame floats just off the wall and the smaller pane just off the frame, which leaves a
      // border of 0.125 m showing.
      wall.Plane({.at = {x, y, 0.02f}, .size = {1.25f, 1.55f}, .turn = kUpright, .color = kRoadPaint})
          .Plane({.at = {x, y, 0.04f}, .size = {1, 1.3f}, .turn = kUpright, .color = building.windows});
    }
  }
  return wall;
}

}  // namespace

MeshBuilder Road(const RoadSettings& road) {
  const float edge = road.width / 2;
  MeshBuilder model;
  model.Plane({.at = {edge - 0.35f, kMarkingHeight, 0}, .size = {0.12f, road.length}, .color = kRoadPaint});
  if (road.pavementWidth > 0) {
    model
        .Plane({.at = {edge + road.pavementWidth / 2, 0.01f, 0},
                .size = {road.pavementWidth, road.length},
                .color = road.pavement})
        .Box({.at = {edge, 0, 0}, .size = {0.25f, 0.1f, road.length}, .color = road.pavement.Shaded(0.85f)});
  }
  // Edge line, pavement and kerb exist on the +x side until this mirrors them. The surface and the
  // centre dashes follow because they already straddle the axis.
  model.MirrorX().Plane({.at = {0, 0.01f, 0}, .size = {road.width, road.length}, .color = road.surface});
  // A length of 120 m gives 30 dashes, from -58 to 58. The bound keeps a dash of 1.8 m from
  // sticking out past the end of the road.
  for (float z = 2 - road.length / 2; z < road.length / 2 - 1; z += 4) {
    model.Plane({.at = {0, kMarkingHeight, z}, .size = {0.16f, 1.8f}, .color = Rgb(0xffd54a)});
  }
  return model;
}

MeshBuilder Crossing(float roadWidth) {
  MeshBuilder stripes;
  // A width of 8 gives stripes at 0.5, 1.5 and 2.5, and their mirror images keep the 1 m rhythm.
  // The gap in the middle leaves room for the road's centre dashes, which lie at the same height.
  for (float x = 0.5f; x < roadWidth / 2 - 0.6f; ++x) {
    stripes.Plane({.at = {x, kMarkingHeight, 0}, .size = {0.55f, 2.6f}, .color = kRoadPaint});
  }
  return stripes.MirrorX();
}

MeshBuilder Manhole() {
  MeshBuilder cover;
  cover.Disc({.at = kUp * kMarkingHeight, .radius = 0.45f, .color = kIron, .segments = 14});
  // Ribs get shorter away from the middle, to stay inside the round cover.
  for (const float z : {-0.24f, -0.08f, 0.08f, 0.24f}) {
    cover.Plane({.at = {0, kMarkingHeight + 0.01f, z},
                 .size = {0.75f - std::abs(z), 0.07f},
                 .color = kIron.Shaded(1.6f)});
  }
  return cover;
}

MeshBuilder Building(const BuildingSettings& building) {
  const float height = building.floors * kFloorHeight + 0.4f;
  // The front wall lies at z = 0, so the block extends backwards from the door.
  const float middle = -building.depth / 2;
  const Color trim = building.paint.Shaded(0.75f);
  const MeshBuilder front = Windows(building, building.width);
  // Window walls face +z as built. One is turned to face +x and mirrored for the opposite side;
  // front and back come after the mirroring. With the default width the door stands out far enough
  // to cover the middle window of the ground floor.
  return MeshBuilder()
      .Add(Windows(building, building.depth), {.at = {building.width / 2, 0, middle}, .turn = {0, 90, 0}})
      .MirrorX()
      .Add(front)
      .Add(front, {.at = {0, 0, -building.depth}, .turn = {0, 180, 0}})
      .Box({.at = {0, height / 2, middle},
            .size = {building.width, height, building.depth},
            .color = building.paint})
      .Box({.at = {0, height, middle},
            .size = {building.width + 0.4f, 0.35f, building.depth + 0.4f},
            .color = trim})
      .Box({.at = {0, 1.22f, 0}, .size = {1.35f, 2.44f, 0.14f}, .color = trim.Shaded(0.7f)})
      .Box({.at = {0, 2.6f, 0.4f}, .size = {2.2f, 0.1f, 1}, .turn = {18, 0, 0}, .color = trim});
}

// `paints` must not be empty, as the index wraps by its size. A count of 0 gives an empty mesh.
MeshBuilder Terrace(int count, std::span<const Color> paints, Color windows) {
  constexpr std::array kSkyline{3, 2, 4, 3, 2};
  MeshBuilder row;
  for (int index = 0; index < count; ++index) {
    const BuildingSettings building{.paint = paints[index % paints.size()],
                                    .floors = kSkyline[index % kSkyline.size()],
                                    .windows = windows};
    // Centres the row on the origin: four buildings of 7 m stand at -10.5, -3.5, 3.5 and 10.5,
    // wall to wall.
    row.Add(Building(building), {.at = {(index - (count - 1) / 2.0f) * building.width, 0, 0}});
  }
  return row;
}

MeshBuilder StreetLamp() {
  return MeshBuilder()
      .Cone({.at = {0, 0.3f, 0},
             .radius = 0.17f,
             .topRadius = 0.1f,
             .height = 0.6f,
             .color = kIron,
             .segments = 8})
      .Rod({.to = {0, 4.2f, 0}, .radius = 0.06f, .color = kIron, .segments = 6})
      .Rod({.from = {0, 4.15f, 0}, .to = {0, 4.45f, 1}, .radius = 0.05f, .color = kIron, .segments = 6})
      .Dome({.at = {0, 4.28f, 1}, .size = {0.6f, 0.24f, 0.6f}, .color = kIron, .segments = 8})
      .Sphere({.at = {0, 4.25f, 1}, .radius = 0.18f, .color = palette::kLamplight, .segments = 8});
}

// The white band follows the slope of the cone about 8 mm outside it, with as many segments so
// that the facets line up. A change to the cone's radii or height needs a matching change to the
// band.
MeshBuilder TrafficCone() {
  return MeshBuilder()
      .Box({.at = {0, 0.03f, 0}, .size = {0.46f, 0.06f, 0.46f}, .color = kWarningOrange.Shaded(0.85f)})
      .Cone({.at = {0, 0.37f, 0},
             .radius = 0.18f,
             .topRadius = 0.03f,
             .height = 0.66f,
             .color = kWarningOrange,
             .segments = 10})
      .Cone({.at = {0, 0.4f, 0},
             .radius = 0.122f,
             .topRadius = 0.09f,
             .height = 0.14f,
             .color = kRoadPaint,
             .segments = 10});
}

// The capsule spans -0.2 to 0.8 m, so its lower round end is buried and the body meets the ground
// at full width.
MeshBuilder Hydrant() {
  const Color paint = Rgb(0xf2b721);
  return MeshBuilder()
      .Capsule({.at = {0, 0.3f, 0}, .radius = 0.16f, .height = 1, .color = paint, .segments = 8})
      .Cylinder(
          {.at = {0, 0.62f, 0}, .radius = 0.2f, .height = 0.06f, .color = paint.Shaded(0.8f), .segments = 8})
      .Rod({.from = {-0.26f, 0.45f, 0},
            .to = {0.26f, 0.45f, 0},
            .radius = 0.08f,
            .color = paint.Shaded(0.8f),
            .segments = 8});
}

MeshBuilder Barrier() {
  constexpr int kStripes = 5;
  constexpr float kStripeWidth = 0.4f;
  MeshBuilder barrier;
  for (const float z : {-0.3f, 0.3f}) {
    barrier.Rod(
        {.from = {0.8f, 0, z}, .to = {0.8f, 0.8f, 0}, .radius = 0.04f, .color = kIron, .segments = 4});
  }
  barrier.MirrorX();
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // The integer division gives 2, which puts the stripes at -0.8 to 0.8 m. It centres them only
    // for an odd count, which also puts orange at both ends.
    barrier.Box({.at = {(stripe - kStripes / 2) * kStripeWidth, 0.85f, 0},
                 .size = {kStripeWidth, 0.3f, 0.1f},
                 .color = stripe % 2 == 0 ? kWarningOrange : kRoadPaint});
  }
  return barrier;
}

}  // namespace kit::props
