#pragma once

#include "platform/engine/event.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

/// A number that is set by dragging along a rectangle, from `minValue` (left) to `maxValue` (right).
class Slider final : public Control {
 public:
  Slider() { pressedScale = 1; }

  float Value() const;
  /// Limits `value` to the range, and raises `onValueChanged` if that is a change.
  void SetValue(float value);

  void OnEnable() override { ShowValue(); }
  void OnPointerHeld(Vec2 pixel) override;

  float minValue = 0;
  float maxValue = 1;
  Ref<Image> fill;     ///< Optional; filled as far as the value.
  Ref<UiRect> handle;  ///< Optional; a child that is anchored at the value.
  Event<float> onValueChanged;

 private:
  void ShowValue();

  float _value = 0;
};
