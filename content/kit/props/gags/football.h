#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// Black and white, around its origin.
MeshBuilder Football(float radius);

/// Its mouth is at the origin and its net reaches along +z.
MeshBuilder FootballGoal(Vec3 size, Color posts);

}  // namespace kit::props
