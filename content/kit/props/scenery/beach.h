#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

inline constexpr Color kPalmBark = Rgb(0xb98a55);

/// 4.5 m tall, and leaning towards +x.
MeshBuilder Palm();
/// Fronds and coconuts around the origin, for the top of a trunk.
MeshBuilder PalmCrown();
/// Lies flat along z around its origin.
MeshBuilder Surfboard(Color paint, Vec3 size = {0.55f, 0.1f, 2});
/// Lies on the sand, 0.3 m across.
MeshBuilder Starfish(Color color);

}  // namespace kit::props
