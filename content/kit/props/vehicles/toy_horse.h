#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// A wooden horse on wheels, facing +z, with its saddle 1 m up.
MeshBuilder ToyHorse(Color drape);

}  // namespace kit::props
