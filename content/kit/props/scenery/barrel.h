#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// 0.7 m tall and 1 m across.
MeshBuilder Barrel();

}  // namespace kit::props
