#pragma once

#include "platform/scene/component.h"

/// Spins its object about its own axes.
class SpinController final : public Component {
 public:
  Vec3 spinRate{0, 1, 0};  ///< Degrees a second about each axis.

  void OnFrame() override;
};
