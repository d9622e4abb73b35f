#pragma once

#include <string>

#include "platform/ui/graphic.h"

/// Lines of text in the built-in face, centred in the height of their rectangle.
class Text final : public Graphic {
 public:
  /// The lines as they are set in a rectangle of that size.
  TextLayout Layout(Vec2 room) const;

  void Paint(const Painter& painter) const override;

  std::string text;
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
  bool wraps = false;         ///< Lines break between words at the rectangle's width.
  bool shrinksToFit = false;  ///< The type gets smaller, to half its size at most, to stay in the rectangle.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
};
