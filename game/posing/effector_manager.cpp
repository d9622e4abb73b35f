/*
 * Turns pointer presses into drags of an IK target. On a press OnFrame calls Grab, which picks the
 * target and records its screen depth and its offset from the pointer; Drag then uses both until
 * the release. The derived class has the last word on the position through Constrain.
 */
#include "game/posing/effector_manager.h"

#include "game/posing/object_holder.h"
#include "game/posing/pointer_ray.h"
#include "platform/math/scalar.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"

namespace Taluvex {

Ref<SceneObject> DragEffector::EffectorSelection(RaycastHit& hit) {
  // A miss also overwrites the caller's hit, so no older collider is left in it.
  hit = CastFromPointer(*Camera::Main(), layer).value_or(RaycastHit{});
  if (!hit.collider) return {};

  const SceneObject& hitBox = hit.collider->object();
  if (isTutorialEnabled)
    (hitBox.name == "HitDetectRight" ? rightObject : leftObject)->object().SetActive(false);
  const Ref<ObjectHolder> holder = hitBox.Get<ObjectHolder>();
  return holder ? holder->GameObject() : nullptr;
}

void DragEffector::OnFirstFrame() {
  mainCamera = scenes::Find<Camera>();
}

void DragEffector::OnFrame() {
  if (input::PointerPressed()) {
    Grab();
  } else if (input::PointerReleased()) {
    isMouseDragging = false;
  }
  if (isMouseDragging && targetEffector) Drag();
}

void DragEffector::Grab() {
  RaycastHit hit;
  targetEffector = EffectorSelection(hit);
  isMouseDragging = static_cast<bool>(targetEffector);
  if (!isMouseDragging) return;

  pressCounter = SaturatingAdd(pressCounter, 1);
  if (pressCounter > 1) ShowUpButton.Raise();
  const Vec3 position = targetEffector->transform().Position();
  // Stored before the offset is taken, since PointerOnDragPlane reads its depth.
  screenPosition = Camera::Main()->WorldToScreen(position);
  offset = position - PointerOnDragPlane();
}

void DragEffector::Drag() {
  Transform& target = targetEffector->transform();
  // After a grab 3 m off the pointer, a clampDistance of 1 asks for a place 1 m from it.
  target.SetPosition(Constrain(target.Position(), PointerOnDragPlane() + ClampLength(offset, clampDistance)));
  for (const Ref<Transform>& image : images) image->LookAt(mainCamera->transform().Position());
}

Vec3 DragEffector::PointerOnDragPlane() const {
  return Camera::Main()->ScreenToWorld({input::PointerPosition(), screenPosition.z});
}

}  // namespace Taluvex
