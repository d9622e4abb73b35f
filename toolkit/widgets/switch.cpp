/*
 * Turns each tap into a short slide: `Flip` changes `isOn` at once, and the `Slide` routine then
 * moves the slider frame by frame with the button disabled. `_isSliding` stays set if the routine
 * is cut off, which tells `OnEnable` to start it again.
 */
#include "toolkit/widgets/switch.h"

#include "platform/engine/timing.h"
#include "platform/math/scalar.h"

namespace {

constexpr float kSlidesPerSecond = 10;

}  // namespace

void Switch::OnFirstFrame() {
  _button = object().Get<Button>();
  _button->onClick.Add(this, &Switch::Flip);
  _slider = transform().Child(0).object().Get<Slider>();
}

void Switch::OnEnable() {
  // Hiding the switch ends its slide, which would leave the button off for good.
  if (!_isSliding) return;
  StopAllRoutines();
  StartRoutine(Slide());
}

void Switch::Flip() {
  isOn = !isOn;
  StartRoutine(Slide());
}

Routine Switch::Slide() {
  _isSliding = true;
  _button->SetEnabled(false);
  const float end = isOn ? 1 : 0;
  // The exact comparison works because `MoveTowards` stops on the end value and does not
  // overshoot.
  while (_slider->Value() != end) {
    _slider->SetValue(MoveTowards(_slider->Value(), end, kSlidesPerSecond * timing::SmoothDelta()));
    co_await NextFrame();
  }
  switchHandle->texture = isOn ? switchOn : switchOff;
  co_await EndOfFrame();
  _button->SetEnabled(true);
  _isSliding = false;
}
