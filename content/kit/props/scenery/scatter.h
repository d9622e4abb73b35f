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

/// The place of a sunflower's seed number `index`, on the ground about the origin. The first `n` of them fill
/// a circle of radius `spacing * sqrt(n)` evenly.
Vec3 SunflowerSpot(int index, float spacing);

}  // namespace kit::props
