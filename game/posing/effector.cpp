/*
 * Polls the pointer in every frame: a held pointer drags the handle through Move, and a release
 * gives the sprite back the colour stored in OnFirstFrame.
 */
#include "game/posing/effector.h"

#include "game/posing/pointer_ray.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace Taluvex {
namespace {

constexpr Color kDraggedTint{0, 1, 0, 1};

}  // namespace

void Effector::Move() {
  const std::optional<RaycastHit> hit = CastFromPointer(*mainCamera, layer);
  if (!hit || hit->collider->object().tag != object().tag) return;

  m_newPosition = {hit->point.x, hit->point.y, effectorTranform->Position().z};
  sprite->color = kDraggedTint;
  const Vec3 anchorPosition = m_initalPosition->Position();
  // With a leash of 2 and the anchor at x = 1, a pointer at x = 6 on the same y and z puts the
  // handle at x = 3.
  effectorTranform->SetPosition(anchorPosition + ClampLength(m_newPosition - anchorPosition, clampDistance));
}

void Effector::OnFirstFrame() {
  mainCamera = scenes::Find<Camera>();
  effectorTranform = transform();
  color = sprite->color;
}

void Effector::OnFrame() {
  if (input::PointerPressed()) return;
  if (input::PointerHeld()) {
    Move();
  } else if (input::PointerReleased()) {
    sprite->color = color;
  }
}

}  // namespace Taluvex
