/*
 * Picks the camera in use and turns its settings into a `View`, through which screen points and
 * rays are worked out. `Main` keeps its choice while that stays switched on, and searches the
 * scenes again once it does not.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/device.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float kDesignedAspect = 9.f / 16;

bool IsSwitchedOn(const Ref<Camera>& camera) {
  return camera && camera->IsEnabled() && camera->object().IsActive();
}

float HalfHeightAtOneMetre(float fieldOfView, Vec2 screen) {
  const float aspect = std::max(screen.x, 1.f) / std::max(screen.y, 1.f);
  // At 60 degrees, a 9:16 screen gets tan 30 = 0.58. One of 9:18 is narrower by 1.125 and gets
  // 0.65, which keeps the width in view.
  return std::tan(glm::radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2) *
         std::max(kDesignedAspect / aspect, 1.f);
}

}  // namespace

Ref<Camera> Camera::Main() {
  // Searched for, and not announced in OnEnable, so that scripts created before the camera find it too.
  if (!IsSwitchedOn(_main)) {
    const std::vector<Ref<Camera>> cameras = scenes::FindAll<Camera>();
    const auto found = std::ranges::find_if(cameras, IsSwitchedOn);
    _main = found == cameras.end() ? nullptr : *found;
  }
  return _main;
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  const View view = CurrentView();
  const Vec3 origin = view.ScreenToWorld({pixel, nearClip});
  // Two depths under the same pixel give the direction, whether the view is orthographic or not.
  return {origin, Normalized(view.ScreenToWorld({pixel, nearClip + 1}) - origin, kForward)};
}

View Camera::CurrentView() const {
  const Vec2 screen = Device::Current().screenSize;
  return {.screenSize = screen,
          .position = transform().Position(),
          .rotation = transform().Rotation(),
          .orthographic = orthographic,
          .halfHeight = orthographic ? orthographicSize : HalfHeightAtOneMetre(fieldOfView, screen),
          .nearClip = nearClip,
          .farClip = farClip};
}
