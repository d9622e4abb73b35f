/*
 * Queues the sprite as a textured rectangle, or nothing without a sprite.
 */
#include "platform/render/drawables/sprite_renderer.h"

#include "platform/render/draw_list.h"

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  // Pivot (0.5, 0.5) centres it; (0, 0) shifts it right and up by half its size.
  const FlatShape picture{.center = (0.5f - sprite.pivot) * sprite.Size(),
                          .size = sprite.Size(),
                          .color = color,
                          .texture = sprite.texture};
  list.flats.push_back({FlatSpace::World, transform().Matrix(), picture});
}
