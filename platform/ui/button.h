#pragma once

#include "platform/engine/event.h"
#include "platform/ui/control.h"

/// A control that is clicked by a press and a release that are both on it.
class Button final : public Control {
 public:
  void OnClick() override { onClick.Raise(); }

  Event<> onClick;
};
