#pragma once

#include <vector>

#include "platform/render/flat_draw.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/placement.h"

/// What a canvas hands to a graphic to draw itself with.
struct Painter {
  void Add(decltype(FlatDraw::content) content) const {
    flats->push_back({space, place.matrix, std::move(content)});
  }

  std::vector<FlatDraw>* flats;
  FlatSpace space;
  Placement place;
  Color tint;  ///< To be multiplied into every colour.
};

/// Something that a canvas shows in its object's rectangle, for as long as it is live.
class Graphic : public Component {
 public:
  virtual void Paint(const Painter& painter) const = 0;

  Color color;  ///< Its opacity also fades the graphic's border, outline and shadow.
  /// Whether a press stops here, however see-through it is. It then goes to the nearest live control on this
  /// object or above it, and never to one that this graphic covers.
  bool catchesPointer = false;

 protected:
  /// The colour to draw a border, an outline or a shadow in.
  Color Trim(Color trim, const Painter& painter) const {
    return trim * painter.tint.WithAlpha(painter.tint.a * color.a);
  }
};

namespace tween {

/// Changes a graphic's opacity, from what it is when the tween starts, and leaves its hue alone.
inline Tween Fade(Ref<Graphic> graphic, float to, float seconds) {
  return Field(graphic, graphic->color.a, to, seconds);
}

}  // namespace tween
