/*
 * Maps a drag to a value and the value to the fill and handle. `_value` stays as given and is
 * limited on reading, so a later change of range still applies.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/math/scalar.h"

float Slider::Value() const {
  return std::fmin(std::fmax(_value, minValue), maxValue);
}

void Slider::SetValue(float value) {
  const float before = Value();
  _value = value;
  ShowValue();
  // Compares limited values, so dragging on beyond an end raises nothing.
  if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::OnPointerHeld(Vec2 pixel) {
  const ScreenQuad quad = OnScreen();
  const Vec2 along = quad.corners[1] - quad.corners[0];
  // Projects the pointer onto the bottom edge, which also works for a turned slider: 50 pixels
  // along an edge of 200 gives 10000 / 40000 = 0.25.
  const float share = InverseLerp(0, glm::dot(along, along), glm::dot(pixel - quad.corners[0], along));
  SetValue(Lerp(minValue, maxValue, share));
}

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, _value);
  if (fill) fill->fillAmount = share;
  if (handle) handle->anchor.min.x = handle->anchor.max.x = share;
}
