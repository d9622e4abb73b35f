#pragma once

#include "platform/render/geometry/mesh_builder.h"

namespace kit::props {

/// A rectangle of ground, and how many things lie about on it.
struct Patch {
  Vec3 at{0};    ///< Its middle.
  Vec2 size{1};  ///< Along x and z.
  int count = 1;
};

/// Copies of `model` in varied sizes and headings, strewn evenly but in no rows, and the same every time.
MeshBuilder Scatter(const MeshBuilder& model, const Patch& patch);

}  // namespace kit::props
