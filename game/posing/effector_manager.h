#pragma once

#include <vector>

#include "game/posing/base_effector.h"
#include "platform/engine/event.h"

class Camera;
class UiRect;

namespace Taluvex {

/// Lets the player grab a limb's hit box and drag its IK target in the plane that faces the camera.
///
/// It listens all the time: posing is possible whenever a level shows its hit boxes.
class DragEffector : public BaseEffector {
 public:
  Ref<UiRect> rightObject;  ///< The tutorial arrow that a grab of "HitDetectRight" hides.
  Ref<UiRect> leftObject;   ///< The one that any other grab hides.
  LayerMask layer = layers::MaskOf(kHitBoxLayer);
  float clampDistance = 1;             ///< The most metres that are kept between pointer and target.
  std::vector<Ref<Transform>> images;  ///< The limbs' control points, turned to the camera during a drag.
  Event<> ShowUpButton;                ///< Raised on the second grab and on every later one.
  bool isTutorialEnabled = false;

  Ref<SceneObject> EffectorSelection(RaycastHit& hit) override;
  void Move() override {}

  /// The successful grabs so far in this scene.
  int GrabCount() const { return pressCounter; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// Where a target that is at `current` goes when the pointer asks for `wanted`.
  virtual Vec3 Constrain(Vec3 current, Vec3 wanted) const = 0;

  void Grab();
  void Drag();
  Vec3 PointerOnDragPlane() const;

  Ref<Camera> mainCamera;
  Ref<SceneObject> targetEffector;
  bool isMouseDragging = false;
  Vec3 screenPosition = kZero;  ///< The target's at the grab; z is the depth of the drag plane.
  Vec3 offset = kZero;          ///< From the pointer to the target at the grab.
  int pressCounter = 0;
};

/// The game's posing input.
class EffectorManager final : public DragEffector {
 public:
  bool isAngularOffsetExist = false;  ///< A drag keeps the target's world z.

 private:
  Vec3 Constrain(Vec3 current, Vec3 wanted) const override {
    return {wanted.x, wanted.y, isAngularOffsetExist ? current.z : wanted.z};
  }
};

/// Posing input for a view from above: a drag keeps the target's height.
class EffectorManager1 final : public DragEffector {
 private:
  Vec3 Constrain(Vec3 current, Vec3 wanted) const override { return {wanted.x, current.y, wanted.z}; }
};

}  // namespace Taluvex
