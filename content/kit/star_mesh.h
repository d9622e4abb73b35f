#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit {

/// A flat five-pointed star that faces +z: the stuntman's emblem, and a decoration on many a set.
MeshBuilder StarMesh(float radius, Color color);

}  // namespace kit
