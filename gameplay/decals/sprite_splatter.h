#pragma once

#include "platform/animation/animator.h"
#include "platform/render/drawables/sprite_renderer.h"

namespace quorin::gameplay {

/// One splat sprite, which its animator brings in and takes away again.
class SpriteSplatter final : public Component {
 public:
  static constexpr int kKeepSortingOrder = -1;

  Ref<SpriteRenderer> spriteRendererReference;
  Ref<Animator> animatorReference;  ///< With the triggers "APPEAR" and "DISAPPEAR".

  void ShowSplat(Color splatColor, int sortingOrder = kKeepSortingOrder) {
    if (sortingOrder != kKeepSortingOrder) spriteRendererReference->sortingOrder = sortingOrder;
    spriteRendererReference->color = splatColor;
    animatorReference->SetTrigger("APPEAR");
  }

  void HideSplat() { animatorReference->SetTrigger("DISAPPEAR"); }
};

}  // namespace quorin::gameplay
