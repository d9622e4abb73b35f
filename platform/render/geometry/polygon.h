#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector.h"

/// Flat outlines that do not cross themselves, with y up.
namespace polygon {

/// `outline`, reversed if it ran clockwise.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline);

/// The anticlockwise triangles that fill an anticlockwise `outline`, as indices into it.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace polygon
