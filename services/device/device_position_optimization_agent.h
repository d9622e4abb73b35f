#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quorin::gameplay::service {

/// A place in the view: each part runs from -1 at one edge to 1 at the other.
struct UnitVector2D {
  float x = 0;
  float y = 0;
};

struct PositionalObject {
  Ref<Transform> reference;
  UnitVector2D position;
};

/// Pins objects to places in the main camera's orthographic view, at z = 0. It needs a `DeviceInfoManager`.
class DevicePositionOptimizationAgent final : public Component {
 public:
  bool enableScaleWithAxis = false;
  Vec2 scaledWithAxis{0};  ///< With `enableScaleWithAxis`, the shares of the view's width and height to use.
  std::vector<PositionalObject> positionalObject;

  /// The first frame does this too.
  void SetPositionOfAllObject();
  /// Puts a listed object somewhere else in the whole view, without changing its entry.
  void SetPositionOfObject(Ref<Transform> reference, UnitVector2D position);

  void OnFirstFrame() override { SetPositionOfAllObject(); }
};

}  // namespace quorin::gameplay::service
