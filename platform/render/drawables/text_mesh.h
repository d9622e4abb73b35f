#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/render/drawables/drawable.h"

/// Text that stands in the world without a canvas, centred on its transform and read along its forward axis.
class TextMesh final : public Drawable {
 public:
  std::string text;
  float fontSize = 1;  ///< The height of an em, in metres at scale 1.
  Color color;
  int sortingOrder = 0;  ///< Among sprites.

  void Draw(DrawList& list) override;
  int DrawOrder() const override { return sortingOrder; }
};
