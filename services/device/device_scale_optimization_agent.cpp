/*
 * Goes through the listed objects and gives each the size that `DeviceInfoManager` works out for
 * its factor, passing over entries without a reference; the manager and a main camera must exist
 * by then.
 */
#include "services/device/device_scale_optimization_agent.h"

#include "platform/ui/ui_rect.h"
#include "services/device/device_info_manager.h"

namespace quorin::gameplay::service {

void DeviceScaleOptimizationAgent::OptimizeObjectScaling() {
  for (const auto& [scaleFactor, reference] : scalableObject) {
    if (!reference) continue;
    const Vec3 size = DeviceInfoManager::Instance->GetScaledValueForSprite(scaleFactor);
    if (const Ref<UiRect> rect = reference->object().Get<UiRect>()) {
      rect->size = size;
    } else {
      reference->SetLocalScale(size);
    }
  }
}

}  // namespace quorin::gameplay::service
