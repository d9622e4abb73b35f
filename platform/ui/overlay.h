#pragma once

#include <limits>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"

struct DrawList;

/// Read-outs for developers that need no canvas or objects: a `Drawable` names its labels in each `Draw`.
namespace overlay {

/// The `DrawOrder` that lies over every canvas.
inline constexpr int kDrawOrder = std::numeric_limits<int>::max();

/// In pixels, and unlike the rest of the screen, from the top left with y down.
struct LabelStyle {
  Vec2 topLeft{0};
  float fontSize = 16;
  Color color;
};

void Label(DrawList& list, std::string_view text, const LabelStyle& style);

}  // namespace overlay
