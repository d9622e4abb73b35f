/*
 * Projects laid-out rectangles to screen pixels and tests points against them. A quad that cannot
 * be shown comes back with all corners at zero, which `Contains` rejects for having no area.
 */
#include "platform/ui/placement.h"

#include "platform/render/camera.h"

Vec2 ScreenQuad::Min() const {
  return glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
}

Vec2 ScreenQuad::Max() const {
  return glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
}

bool ScreenQuad::Contains(Vec2 point) const {
  const auto cross = [](Vec2 first, Vec2 second) { return first.x * second.y - first.y * second.x; };
  // Negative for a quad that is mirrored or seen from behind.
  const float winding = cross(corners[2] - corners[0], corners[3] - corners[1]);
  Vec2 from = corners.back();
  for (const Vec2 to : corners) {
    // Inside means on the same side of all four edges. Written as a negated `>=`, so that a NaN
    // also counts as outside.
    if (!(cross(to - from, point - from) * winding >= 0)) return false;
    from = to;
  }
  // Without area every product above is 0 and passes, so that case is refused here.
  return winding != 0;
}

ScreenQuad Placement::OnScreen() const {
  const Ref<Camera> camera = isInWorld ? Camera::Main() : nullptr;
  if (isInWorld && !camera) return {};

  ScreenQuad quad{{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}};
  for (Vec2& corner : quad.corners) {
    Vec3 point = matrix * Vec4(At(corner), 0, 1);
    if (isInWorld) {
      point = camera->WorldToScreen(point);
      // One corner level with the camera or behind it drops the whole quad.
      if (point.z <= 0) return {};
    }
    corner = point;
  }
  return quad;
}
