#pragma once

#include <vector>

#include "platform/math/vector.h"

/// Outlines for `Image::polygon`, within the square from (0, 0) to (1, 1).
namespace outline {

std::vector<Vec2> Star();
std::vector<Vec2> CheckMark();
std::vector<Vec2> RightArrow();
std::vector<Vec2> LeftArrow();

}  // namespace outline
