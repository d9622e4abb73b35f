#pragma once

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

/// Something that the player works with the pointer, within its object's rectangle.
class Control : public Component {
 public:
  /// True when it is live and interactable.
  bool IsUsable() const { return IsLive() && interactable; }
  /// True while the pointer that came down on it is held over it.
  bool IsPressed() const;

  /// Where it shows at this moment.
  ScreenQuad OnScreen() const;

  /// In every frame in which the pointer that came down on it is held, wherever that has moved.
  virtual void OnPointerHeld(Vec2 /*pixel*/) {}
  /// The pointer that came down on it has gone up on it.
  virtual void OnClick() {}

  bool interactable = true;  ///< When false it is greyed, and swallows presses without answering.
  /// Its size while pressed. Only the picture shrinks: the transform is left to whoever animates it.
  float pressedScale = 0.94f;
};

namespace ui {

/// The usable control that a press at `pixel` would reach; empty when there is none or it is covered.
Ref<Control> ControlAt(Vec2 pixel);

/// For the frame loop: hands this frame's primary pointer to the controls.
void RoutePointer();

}  // namespace ui
