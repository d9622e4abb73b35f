#pragma once

#include "platform/engine/event.h"
#include "platform/ui/control.h"

/// A control that each click turns on or off.
class Toggle final : public Control {
 public:
  bool IsOn() const { return _isOn; }
  /// Raises `onValueChanged` if that is a change.
  void SetOn(bool isOn);

  void OnEnable() override { ShowState(); }
  void OnClick() override { SetOn(!_isOn); }

  Ref<SceneObject> checkMark;  ///< Optional; active while the toggle is on.
  Event<bool> onValueChanged;

 private:
  void ShowState();

  bool _isOn = false;
};
