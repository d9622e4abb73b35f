#pragma once

#include "content/kit/figure/look.h"
#include "platform/render/geometry/mesh_builder.h"

namespace kit {

/// The head with its face, hair and headgear, around its middle and at the size of the slim build.
MeshBuilder HeadMesh(const Look& look);

/// How far the head and what it wears reach from its middle, at the size of the slim build.
struct HeadExtent {
  float radius;
  float top;
};
HeadExtent ExtentOfHead(const Look& look);

}  // namespace kit
