/*
 * Track eases the framed point towards the follow target, moves the transform to suit, and stores
 * the shot that the director reads.
 */
#include "platform/cameras/virtual_camera.h"

#include "platform/math/scalar.h"
#include "platform/scene/roster.h"

namespace {

bool IsNowhere(Ref<Transform> target) {
  return target && !IsFinite(target->Position());
}

}  // namespace

void VirtualCamera::OnEnable() {
  Roster<VirtualCamera>::Join(*this);
  // Makes the next Track snap to its targets, where it would otherwise trail from a point left
  // over from before.
  _hasTracked = false;
}

void VirtualCamera::OnDisable() {
  Roster<VirtualCamera>::Leave(*this);
}

void VirtualCamera::Track(float seconds) {
  // Trailing carries each frame's result into the next, so one bad position would spoil them all.
  if (IsNowhere(follow) || IsNowhere(lookAt)) return;

  // The exponential makes the trailing independent of the frame rate. With damping 0.2, a frame of
  // 1/30 second closes about 15% of the gap.
  const float catchUp = _hasTracked && damping > 0 ? 1 - std::exp(-seconds / damping) : 1;
  _hasTracked = true;

  // Aiming at lookAt turns the shot and not the transform, so this direction does not swing with
  // the aim.
  const Vec3 reach = transform().Forward() * distance;
  _framed =
      follow ? Lerp(_framed, follow->Position() + followOffset, catchUp) : transform().Position() + reach;
  if (follow) transform().SetPosition(_framed - reach);

  const Vec3 focus = lookAt ? Lerp(_shot.focus, lookAt->Position() + aimOffset, catchUp) : _framed;
  _shot = Shot::Between(transform().Position(), focus, fieldOfView);
}
