/*
 * Turns places given from -1 to 1 into world positions inside the main camera's view, using the
 * screen's shape from `DeviceInfoManager`, which must have measured it first.
 */
#include "services/device/device_position_optimization_agent.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "services/device/device_info_manager.h"

namespace quorin::gameplay::service {
namespace {

void PlaceInView(Transform& transform, UnitVector2D position, Vec2 axisScale) {
  const DeviceInfoManager& device = *DeviceInfoManager::Instance;
  const Camera& camera = *Camera::Main();
  const float halfHeight = camera.orthographicSize;
  const float factor = device.GetAspectRatioFactor();
  // With an orthographic size of 5 and a factor of 1.6, half the view is 3.125 by 5 in portrait
  // and 8 by 5 in landscape, where (1, 0) lands 8 units from the centre.
  const Vec2 halfView{device.IsPortraitMode() ? halfHeight / factor : halfHeight * factor, halfHeight};
  const Vec2 center = camera.transform().Position();
  transform.SetPosition({center + Vec2(position.x, position.y) * halfView * axisScale, 0});
}

}  // namespace

void DevicePositionOptimizationAgent::SetPositionOfAllObject() {
  for (const auto& [reference, position] : positionalObject) {
    if (reference) PlaceInView(*reference, position, enableScaleWithAxis ? scaledWithAxis : Vec2(1));
  }
}

void DevicePositionOptimizationAgent::SetPositionOfObject(Ref<Transform> reference, UnitVector2D position) {
  // An unlisted or null object is left alone without an error.
  if (reference && std::ranges::count(positionalObject, reference, &PositionalObject::reference) > 0) {
    PlaceInView(*reference, position, Vec2(1));
  }
}

}  // namespace quorin::gameplay::service
