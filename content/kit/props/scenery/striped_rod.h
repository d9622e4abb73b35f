#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// `rod` in equal stripes of its own colour and `other`, starting with its own.
MeshBuilder StripedRod(const shape::Rod& rod, int stripes, Color other = kWhite);

}  // namespace kit::props
