#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kit {

/// Rolls a vehicle's wheels by as far as it travels along its own z, for a vehicle whose level script does
/// not turn them. Their axles lie along their local x axes.
class RollingWheels final : public Component {
 public:
  RollingWheels(std::vector<Ref<Transform>> wheels, float radius)
      : _wheels(std::move(wheels)), _radius(radius) {}

  void OnLateFrame() override;

 private:
  std::vector<Ref<Transform>> _wheels;
  float _radius;
  float _degrees = 0;
  std::optional<Vec3> _lastPosition;
};

}  // namespace kit
