#pragma once

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

/// Tweens of a transform, each from where it is when the tween starts. They throw when it is missing.
namespace tween {

Tween Move(Ref<Transform> transform, Vec3 to, float seconds);

// Along one world axis, leaving the other two to whoever else moves the transform.

Tween MoveX(Ref<Transform> transform, float to, float seconds);
Tween MoveY(Ref<Transform> transform, float to, float seconds);
Tween MoveZ(Ref<Transform> transform, float to, float seconds);

// The shortest way to the given Euler angles.

Tween Rotate(Ref<Transform> transform, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<Transform> transform, Vec3 degrees, float seconds);

/// Turns by `degrees` about the transform's own axes, however far that is.
Tween RotateBy(Ref<Transform> transform, Vec3 degrees, float seconds);
/// Turns the forward axis to `point`.
Tween LookAt(Ref<Transform> transform, Vec3 point, float seconds);

Tween Scale(Ref<Transform> transform, Vec3 to, float seconds);
Tween Scale(Ref<Transform> transform, float to, float seconds);

struct Shake {
  float strength = 1;     ///< The size of the first swing; later ones fade out.
  int vibrato = 10;       ///< Swings a second; there are always at least two.
  float randomness = 90;  ///< Degrees by which a swing may stray from the opposite of the one before.
};

/// Wobbles the scale and comes back to where it began.
Tween ShakeScale(Ref<Transform> transform, float seconds, Shake shake);

}  // namespace tween
