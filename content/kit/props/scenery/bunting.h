#pragma once

#include <span>

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// A string of flags that sags between two points of one height. The flags take the `colors` in turn.
MeshBuilder Bunting(Vec3 from, Vec3 to, std::span<const Color> colors);

}  // namespace kit::props
