#pragma once

#include <span>

#include "content/kit/palette.h"
#include "platform/render/geometry/mesh_builder.h"

/// Models for a town. Each stands on its origin and faces +z unless it says otherwise.
namespace kit::props {

inline constexpr Color kAsphalt = Rgb(0x6b7180);

/// A straight road along z, with its middle on the origin.
struct RoadSettings {
  float length = 120;
  float width = 8;
  float pavementWidth = 3;  ///< On each side; 0 for a country road.
  Color surface = kAsphalt;
  Color pavement = Rgb(0xd9d3c7);
};

/// A block with windows on all sides and a door in its front. Its origin is at the foot of that door.
struct BuildingSettings {
  Color paint = Rgb(0xe9a66b);
  int floors = 3;  ///< Of 2.8 m each.
  float width = 7;
  float depth = 6;
  Color windows = palette::kGlass;
};

/// The road, its markings and its pavements are all flat, so the `Ground` carries whatever lands on them.
MeshBuilder Road(const RoadSettings& road = {});
/// Zebra stripes, to lay across a `Road` of that width.
MeshBuilder Crossing(float roadWidth = 8);
/// A flat iron cover, 0.9 m across.
MeshBuilder Manhole();

MeshBuilder Building(const BuildingSettings& building = {});
/// A row of `count` buildings of mixed heights, 7 m apiece along x, that take the `paints` in turn.
MeshBuilder Terrace(int count, std::span<const Color> paints, Color windows = BuildingSettings().windows);

/// 4.5 m tall; its lamp hangs 1 m in front of it.
MeshBuilder StreetLamp();
/// 0.7 m tall.
MeshBuilder TrafficCone();
/// 0.8 m tall.
MeshBuilder Hydrant();
/// A striped road-works trestle, 2 m wide and 1 m tall.
MeshBuilder Barrier();

}  // namespace kit::props
