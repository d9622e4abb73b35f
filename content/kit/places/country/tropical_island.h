#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/scene/scene.h"

namespace kit::places {

/// A torchlit boardwalk along z towards a volcano, with the sun going down in the sea on its left and a surf
/// shack at z = -17.
void TropicalIsland(Scene& scene);
Atmosphere IslandSunset();

}  // namespace kit::places

namespace kit::props {

inline constexpr Color kPalmBark = Rgb(0xb98a55);

/// Fronds and coconuts around the origin, for the top of a trunk.
MeshBuilder PalmCrown();
/// Lies flat along z around its origin.
MeshBuilder Surfboard(Color paint, Vec3 size = {0.55f, 0.1f, 2});

}  // namespace kit::props
