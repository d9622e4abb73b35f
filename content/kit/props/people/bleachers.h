#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// Someone in a crowd, who is no more than a head and a shirt, 1 m tall.
MeshBuilder Spectator(Color shirt, Color skin);

/// Rows of spectators on steps that rise away from +z. A seat is 1.2 m wide, a row 0.7 m high and 1.1 m deep.
MeshBuilder Bleachers(int rows, int seats, Color steps);

}  // namespace kit::props
