#pragma once

#include <limits>

#include "platform/render/draw_list.h"
#include "platform/render/drawables/drawable.h"

/// A sun that shines along its transform's forward axis. While it is live it takes the place of the
/// atmosphere's own sun, shadows included; the sky and the ambient light stay. Of several, the newest shines.
class DirectionalLight final : public Drawable {
 public:
  Color color;
  float intensity = 0.35f;  ///< What it adds to the ambient light; the default makes a bright day.

  void Draw(DrawList& list) override {
    list.atmosphere.sunDirection = transform().Forward();
    list.atmosphere.sunColor = color.Shaded(intensity);
  }

  /// After every `Environment`, each of which sets the whole atmosphere.
  int DrawOrder() const override { return std::numeric_limits<int>::max(); }
};
