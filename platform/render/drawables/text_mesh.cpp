/*
 * Sets the text anew on each draw and queues it; empty text queues nothing.
 */
#include "platform/render/drawables/text_mesh.h"

#include "platform/render/draw_list.h"

void TextMesh::Draw(DrawList& list) {
  if (text.empty()) return;
  list.flats.push_back({FlatSpace::World, transform().Matrix(),
                        FlatText{.layout = font::Layout(text, {.size = fontSize}), .color = color}});
}
