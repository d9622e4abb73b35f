#pragma once

#include <memory>

#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

/// An on/off switch. It sits on a button whose first child is a slider from 0 to 1, and each tap slides that
/// across. The button ignores taps until it has arrived. Disable the slider, or it takes the taps itself.
class Switch final : public Component {
 public:
  Ref<Image> switchHandle;
  std::shared_ptr<const Texture> switchOn;   ///< The handle's picture when on.
  std::shared_ptr<const Texture> switchOff;  ///< And when off.
  bool isOn = false;

  void OnFirstFrame() override;
  void OnEnable() override;

 private:
  void Flip();
  Routine Slide();

  Ref<Button> _button;
  Ref<Slider> _slider;
  bool _isSliding = false;
};
