#pragma once

#include <utility>

#include "platform/render/drawables/drawable.h"
#include "platform/render/sprite.h"

/// Shows a sprite, unlit, in its transform's x-y plane. It reads the right way round along the forward axis.
class SpriteRenderer final : public Drawable {
 public:
  explicit SpriteRenderer(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  Sprite sprite;
  Color color;           ///< Multiplies the texture.
  int sortingOrder = 0;  ///< Higher ones cover lower ones, whatever their depth; among equals the newer does.

  void Draw(DrawList& list) override;
  int DrawOrder() const override { return sortingOrder; }
};
