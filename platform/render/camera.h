#pragma once

#include "platform/math/ray.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

/// Looks at the world along its transform's forward axis. Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  /// The camera whose picture is shown: an enabled one on an active object, which keeps the part for as long
  /// as it stays so. Empty when there is none.
  static Ref<Camera> Main();

  /// Degrees from the bottom of a 9:16 screen to its top. A narrower screen shows more above and below, so
  /// that the same width stays in view.
  float fieldOfView = 60;

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half of the height in view, in metres.

  float nearClip = 0.3f;
  float farClip = 500;

  /// In z, the point's depth in front of the camera; negative when it is behind.
  Vec3 WorldToScreen(Vec3 point) const { return CurrentView().WorldToScreen(point); }
  Vec3 ScreenToWorld(Vec3 pixelAndDepth) const { return CurrentView().ScreenToWorld(pixelAndDepth); }

  /// From the near plane through all that shows at `pixel`.
  Ray ScreenRay(Vec2 pixel) const;

  View CurrentView() const;

 private:
  static inline Ref<Camera> _main;
};
