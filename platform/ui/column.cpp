/*
 * Pins the rectangles of active children to their parent's top edge, stepping down by each one's
 * height plus `spacing`.
 */
#include "platform/ui/column.h"

#include "platform/ui/ui_rect.h"

void Column::Arrange() {
  float top = 0;
  for (const Transform* child : transform().Children()) {
    const Ref<UiRect> rect = child->object().Get<UiRect>();
    if (!rect || !child->object().IsActiveSelf()) continue;
    rect->anchor.min.y = rect->anchor.max.y = 1;
    // A child 100 high with pivot 0.5 at `top` 0 gets y = -50.
    rect->SetPosition({rect->Position().x, top - rect->size.y * (1 - rect->pivot.y)});
    top -= rect->size.y + spacing;
  }
}
