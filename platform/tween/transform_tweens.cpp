/*
 * Builds transform tweens out of `PlayFrom`, which reads the start value when the tween begins and
 * then writes a blend of start and end in each update. The transform is also the tween's target,
 * so the callbacks can hold a plain reference: the runner stops playing a tween whose target is
 * gone. Shakes follow a list of offsets drawn up when the tween is made.
 */
#include "platform/tween/transform_tweens.h"

#include <algorithm>
#include <vector>

#include "platform/engine/random.h"
#include "platform/math/scalar.h"
#include "platform/tween/tween_body.h"

namespace tween {
namespace {

Vec3 Blend(Vec3 from, Vec3 to, float progress) {
  return Lerp(from, to, progress);
}

Quat Blend(Quat from, Quat to, float progress) {
  // Returning `to` itself at the end avoids the rounding of slerp and normalize, so the tween
  // lands exactly.
  return progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress));
}

template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
Tween Property(Transform& transform, T to, float seconds) {
  return PlayFrom(
      transform, seconds, [&transform] { return (transform.*Get)(); },
      [&transform, to](T from, float progress) { (transform.*Set)(Blend(from, to, progress)); });
}

Tween MoveAlong(int axis, Transform& transform, float to, float seconds) {
  const auto write = [&transform, axis, to](float from, float progress) {
    // Reads the position afresh in each update and replaces one component, so tweens on different
    // axes can run together.
    Vec3 position = transform.Position();
    position[axis] = Lerp(from, to, progress);
    transform.SetPosition(position);
  };
  return PlayFrom(
      transform, seconds, [&transform, axis] { return transform.Position()[axis]; }, write);
}

/// The offsets that a shake passes through at even intervals, from none to none.
std::vector<Vec3> ShakeOffsets(float seconds, Shake shake) {
  const int swings = std::max(ToInt(shake.vibrato * seconds), 2);
  std::vector<Vec3> offsets{kZero};
  float heading = rng::Range(0, 360);
  for (int swing = 0; swing < swings - 1; ++swing) {
    // Half a turn plus a random stray sends each swing roughly back across the middle.
    heading += 180 + rng::Range(-shake.randomness, shake.randomness);
    const Vec3 direction = Euler({0, rng::Range(-shake.randomness, shake.randomness), heading}) * kRight;
    offsets.push_back(direction * shake.strength * (1 - static_cast<float>(swing) / swings));
  }
  offsets.push_back(kZero);
  return offsets;
}

}  // namespace

Tween Move(Ref<Transform> transform, Vec3 to, float seconds) {
  return Property<Vec3, &Transform::Position, &Transform::SetPosition>(*transform, to, seconds);
}

Tween MoveX(Ref<Transform> transform, float to, float seconds) {
  return MoveAlong(0, *transform, to, seconds);
}

Tween MoveY(Ref<Transform> transform, float to, float seconds) {
  return MoveAlong(1, *transform, to, seconds);
}

Tween MoveZ(Ref<Transform> transform, float to, float seconds) {
  return MoveAlong(2, *transform, to, seconds);
}

Tween Rotate(Ref<Transform> transform, Vec3 degrees, float seconds) {
  return Property<Quat, &Transform::Rotation, &Transform::SetRotation>(*transform, Euler(degrees), seconds);
}

Tween LocalRotate(Ref<Transform> transform, Vec3 degrees, float seconds) {
  return Property<Quat, &Transform::LocalRotation, &Transform::SetLocalRotation>(*transform, Euler(degrees),
                                                                                 seconds);
}

Tween RotateBy(Ref<Transform> transform, Vec3 degrees, float seconds) {
  Transform& turned = *transform;
  return PlayFrom(
      turned, seconds, [&turned] { return turned.LocalRotation(); },
      [&turned, degrees](Quat from, float progress) {
        // Scales the angles before making the quaternion, since a blend of two rotations would
        // lose whole turns: 720 degrees at progress 0.5 is a full 360.
        turned.SetLocalRotation(from * Euler(degrees * progress));
      });
}

Tween LookAt(Ref<Transform> transform, Vec3 point, float seconds) {
  // The direction is worked out here, at the call, so later movement of the transform or the point
  // doesn't change the goal.
  return Rotate(transform, EulerAngles(LookRotation(point - transform->Position())), seconds);
}

Tween Scale(Ref<Transform> transform, Vec3 to, float seconds) {
  return Property<Vec3, &Transform::LocalScale, &Transform::SetLocalScale>(*transform, to, seconds);
}

Tween Scale(Ref<Transform> transform, float to, float seconds) {
  return Scale(transform, Vec3(to), seconds);
}

Tween ShakeScale(Ref<Transform> transform, float seconds, Shake shake) {
  Transform& shaken = *transform;
  const auto write = [&shaken, offsets = ShakeOffsets(seconds, shake)](Vec3 from, float progress) {
    const float position = Clamp01(progress) * (offsets.size() - 1);
    // The cap keeps `swing + 1` inside the list. With 6 offsets, progress 1 gives position 5 and
    // swing 4, so the blend is wholly at the last offset, which is none.
    const std::size_t swing = std::min<std::size_t>(ToInt(position), offsets.size() - 2);
    shaken.SetLocalScale(from + Lerp(offsets[swing], offsets[swing + 1], position - swing));
  };
  return PlayFrom(
             shaken, seconds, [&shaken] { return shaken.LocalScale(); }, write)
      .SetEase(Ease::Linear);
}

}  // namespace tween
