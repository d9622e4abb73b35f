#pragma once

#include <span>

#include "content/kit/palette.h"
#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// A string of flags that sags between two points of one height. The flags take the `colors` in turn.
MeshBuilder Bunting(Vec3 from, Vec3 to, std::span<const Color> colors);

struct PennantSettings {
  float height;           ///< Of its pole.
  Vec2 flag{1.1f, 0.6f};  ///< Its length and height.
  Color color;
  Color pole = palette::kWood;
};

/// A pole on the origin, with a pointed flag that flies towards +x.
MeshBuilder Pennant(const PennantSettings& pennant);

/// A balloon around `at`, on a string that is tied at `knot`.
MeshBuilder Balloon(Vec3 knot, Vec3 at, Color color);

}  // namespace kit::props
