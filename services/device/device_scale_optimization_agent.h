#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quorin::gameplay::service {

/// Sizes objects to shares of the view, as `DeviceInfoManager::GetScaledValueForSprite` measures it.
class DeviceScaleOptimizationAgent final : public Component {
 public:
  struct ScalableObject {
    float scaleFactor = 0;     ///< 0 to 1.
    Ref<Transform> reference;  ///< Its `UiRect` is sized if it has one, and else it is scaled.
  };

  std::vector<ScalableObject> scalableObject;

  /// The first frame does this too.
  void OptimizeObjectScaling();

  void OnFirstFrame() override { OptimizeObjectScaling(); }
};

}  // namespace quorin::gameplay::service
