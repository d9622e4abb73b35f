#pragma once

#include "platform/scene/component.h"

/// Stacks the rectangles of its object's active children from its top downwards, as they come and go.
class Column final : public Component {
 public:
  explicit Column(float spacing = 0) : spacing(spacing) {}

  float spacing;

  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

 private:
  void Arrange();
};
