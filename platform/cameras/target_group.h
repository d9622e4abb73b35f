#pragma once

#include <vector>

#include "platform/scene/component.h"

/// Keeps its object in the middle of several targets, so that a camera can follow or look at them together.
class TargetGroup final : public Component {
 public:
  std::vector<Ref<Transform>> members;  ///< Those that are gone do not count.

  void OnLateFrame() override;
};
