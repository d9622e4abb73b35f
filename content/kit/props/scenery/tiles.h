#pragma once

#include <functional>

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// A flat floor around the origin, of `count` tiles along x and z that each measure `size`.
MeshBuilder Tiles(glm::ivec2 count, Vec2 size, const std::function<Color(int column, int row)>& colorAt);

/// Slabs about `slab` metres square, in shades of `color`, that cover `area` (along x and z) of the `Ground`.
MeshBuilder Paving(Vec2 area, float slab, Color color);

}  // namespace kit::props
