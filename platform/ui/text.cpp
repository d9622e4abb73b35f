/*
 * Sets the type, smaller if need be, and places the resulting block in its rectangle.
 */
#include "platform/ui/text.h"

namespace {

/// Each try at fitting sets the type this much smaller than the one before.
constexpr float kShrinkStep = 0.93f;

}  // namespace

TextLayout Text::Layout(Vec2 room) const {
  TextStyle style{.size = fontSize, .align = align, .wrapWidth = wraps ? room.x : 0};
  TextLayout layout = font::Layout(text, style);
  while (shrinksToFit && (layout.size.x > room.x || layout.size.y > room.y)) {
    style.size *= kShrinkStep;
    // From size 32 the tries go 29.76, 27.68 and so on to about 16.65, the ninth. If that is still
    // too large, it is kept and overflows.
    if (!(style.size > fontSize / 2)) break;
    layout = font::Layout(text, style);
  }
  return layout;
}

void Text::Paint(const Painter& painter) const {
  if (text.empty() || color.a <= 0) return;
  TextLayout layout = Layout(painter.place.size);
  const float slack = (painter.place.size.x - layout.size.x) / 2;
  // Moves the centred block to its side: 120 wide in a room of 200 leaves a slack of 40, so
  // left-aligned text shifts by -40.
  const float shift = align == TextAlign::Left ? -slack : (align == TextAlign::Right ? slack : 0);
  painter.Add(FlatText{.layout = std::move(layout),
                       .center = painter.place.Center() + Vec2(shift, 0),
                       .color = color * painter.tint,
                       .outlineWidth = outlineWidth,
                       .outlineColor = Trim(outlineColor, painter)});
}
