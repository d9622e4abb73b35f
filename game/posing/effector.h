#pragma once

#include "game/posing/base_effector.h"
#include "platform/math/color.h"

class Camera;
class Image;

namespace Taluvex {

/// A drag handle that needs no manager. While the pointer is held over a collider with the handle's own tag,
/// the handle turns green and follows it in x and y, on a leash from its anchor.
class Effector final : public Component {
 public:
  Ref<Image> sprite;
  LayerMask layer = layers::MaskOf(kHitBoxLayer);
  Ref<Transform> m_initalPosition;  ///< The anchor.
  float clampDistance = 0;          ///< The length of the leash, in metres.

  /// It selects no target, since it moves itself.
  Ref<SceneObject> EffectorSelection() const { return {}; }
  /// One step of a drag.
  void Move();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Ref<Transform> effectorTranform;
  Ref<Camera> mainCamera;
  Vec3 m_newPosition = kZero;
  Color color;  ///< The sprite's own, given back on release.
};

}  // namespace Taluvex
