#pragma once

#include "platform/cameras/shot.h"
#include "platform/scene/component.h"

/// One way to film the scene. The `CameraDirector` shows the one with the highest priority.
///
/// With a `follow` target it keeps `distance` from it, back along its own forward axis. Without one it stays
/// where its transform is.
class VirtualCamera final : public Component {
 public:
  int priority = 0;

  Ref<Transform> follow;
  Vec3 followOffset = kZero;  ///< From the target to the point that is framed, in world space.
  float distance = 10;        ///< The framing distance in metres.

  Ref<Transform> lookAt;   ///< When set, the camera turns to it from where it stands.
  Vec3 aimOffset = kZero;  ///< From that target to the point that is looked at.

  float fieldOfView = 50;
  float damping = 0.2f;    ///< Seconds by which it trails its targets; 0 is rigid.
  float blendSeconds = 1;  ///< How long the picture takes to swing to this camera; 0 is a cut.

  const Shot& CurrentShot() const { return _shot; }

  /// For the frame loop: catches up with the targets.
  void Track(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Shot _shot;
  Vec3 _framed = kZero;
  bool _hasTracked = false;
};
