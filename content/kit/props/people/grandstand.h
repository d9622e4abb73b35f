#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// Four rows of spectators under a striped awning, 12 m long and facing +x.
MeshBuilder Grandstand(Color awning);

/// A mast 10 m tall, with six lamps that face +z.
MeshBuilder Floodlight();

}  // namespace kit::props
