#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/drawables/drawable.h"

/// Gives its scene a sky and a light. Without one, a scene has the default `Atmosphere`.
class Environment final : public Drawable {
 public:
  explicit Environment(const Atmosphere& atmosphere = {}) : atmosphere(atmosphere) {}

  Atmosphere atmosphere;

  void Draw(DrawList& list) override { list.atmosphere = atmosphere; }
};
