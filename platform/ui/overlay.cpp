/*
 * Puts a line of text straight into the draw list, without a canvas.
 */
#include "platform/ui/overlay.h"

#include "platform/render/draw_list.h"

void overlay::Label(DrawList& list, std::string_view text, const LabelStyle& style) {
  TextLayout layout =
      font::Layout(text, {.size = style.fontSize, .align = TextAlign::Left, .lineSpacing = 1});
  const Vec2 fromTopLeft = style.topLeft + layout.size / 2.f;
  // Flips y: on a screen 1000 high, a centre 20 below the top lands at 980.
  const Vec2 center{fromTopLeft.x, list.view.screenSize.y - fromTopLeft.y};
  list.flats.push_back({.content = FlatText{std::move(layout), center, style.color}});
}
