/*
 * Converts between world, screen and clip space. `HalfSizeAt` supplies the extent of the view for
 * all three conversions, so they agree on what is visible.
 */
#include "platform/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

/// A minimised window has no pixels, but its points must stay finite.
Vec2 HalfScreen(const View& view) {
  return glm::max(view.screenSize, 1.f) / 2.f;
}

}  // namespace

Vec3 View::WorldToScreen(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - position);
  const Vec2 halfSize = HalfSizeAt(local.z);
  // In perspective nothing has a size at the eye's own depth, so such a point goes to the middle
  // of the screen instead of dividing by zero.
  const Vec2 fromMiddle = halfSize.y == 0 ? Vec2(0) : Vec2(local) / halfSize;
  return {(fromMiddle + 1.f) * HalfScreen(*this), local.z};
}

Vec3 View::ScreenToWorld(Vec3 pixelAndDepth) const {
  const Vec2 fromMiddle = Vec2(pixelAndDepth) / HalfScreen(*this) - 1.f;
  return position + rotation * Vec3(fromMiddle * HalfSizeAt(pixelAndDepth.z), pixelAndDepth.z);
}

Vec2 View::HalfSizeAt(float depth) const {
  const Vec2 screen = HalfScreen(*this);
  // On 540 x 960 with a half height of 0.577, a depth of 10 gives about 3.25 by 5.77.
  return Vec2(screen.x / screen.y, 1) * halfHeight * (orthographic ? 1 : depth);
}

Mat4 View::WorldToClip() const {
  const Vec2 half = HalfSizeAt(nearClip);
  const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                 : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return lens * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}
