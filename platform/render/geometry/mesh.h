#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

/// Triangles to draw, shared by `std::shared_ptr`. `MeshBuilder` is the easy way to make one.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  ///< One for each position; a missing one points up.
  std::vector<Color> colors;  ///< One for each position; a missing one is white.
  std::vector<Vec2> uvs;      ///< One for each position; (0, 0) is a texture's bottom left.

  /// Three for each triangle, clockwise as seen from its front. Its back is not drawn.
  std::vector<std::uint32_t> indices;

  /// Counts the edits, so that the renderer knows when its own copy is out of date.
  std::uint64_t revision = 0;

  /// Call after editing a mesh that may have been drawn already.
  void MarkChanged() { ++revision; }

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};
